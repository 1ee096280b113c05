/*
 * Shared test tools for reading and writing files, splitting and joining CR LF text, and comparing
 * bytes with a message that points at the first line that differs. FillPage moves every kind of
 * setting on a page away from its start, so writers, readers and importers see binds, checks, list
 * positions, sliders and awkward texts. AsStored sends page texts through the Windows-1252 round
 * trip, so a page can be compared with one read back from a file. On Unix, FileSizeLimit lowers
 * the process's file size limit while it lives.
 */
#pragma once

// Pages, fixtures and file helpers shared by the config, defaults and command-line tests.

#include "game_names.h"
#include "halflifeids.h"
#include "pages.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"
#include "textfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace vr::test {

// Looks up the game's definition on every call; it gives the same word that game_names.h prints
// for a Game in test messages.
inline const char* GameWord(Game game) {
    return GameDefOf(game).word;
}
// Holds the index of each game's alias text setting, so loops over kAllGames can read or set that
// text with page.text(kAliasSetting[game]).
inline constexpr PerGame<int> kAliasSetting = {{IndexOf(q1::Alias), IndexOf(q2::Alias), IndexOf(hl::Alias), IndexOf(q3::Alias)}};

// VR_FIXTURES is a folder path defined by the build. A missing fixture records a non-fatal failure
// that names the file, and the test goes on with the empty bytes that readAll gives on an unopened
// file.
inline QByteArray ReadFixture(const QString& relative) {
    QFile file(QStringLiteral(VR_FIXTURES "/") + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

// Unlike ReadFixture, this asserts nothing: a missing or unreadable file gives empty bytes, so the
// caller sees an absent file and an empty one alike.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_ macros return only from this void helper, not from the calling test, so a failed open or
// a short write marks the test failed but the caller carries on. Truncate keeps a shorter write
// from leaving the old file's tail behind.
inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Lines without their CR LF; a final line end gives no empty last element.
inline QList<QByteArray> SplitCrLf(QByteArray bytes) {
    // QByteArray::split on empty bytes would give one empty line, so empty input returns no lines
    // instead.
    if (bytes.isEmpty()) return {};
    // Example: "a CR LF b CR LF" becomes "a CR LF b", split then gives "a CR" and "b", and the
    // loop trims the first to "a".
    if (bytes.endsWith("\r\n")) bytes.chop(2);
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    return lines;
}

// Every line gets CR LF, the last one too, so an empty list gives empty bytes and SplitCrLf of the
// result returns the same list.
inline QByteArray JoinCrLf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// Messages and help a console program prints: the C library ends their lines with CR LF on Windows
// (configs go out in binary and keep their own line ends).
inline QByteArray ConsoleText(QByteArray bytes) {
#ifdef Q_OS_WIN
    // On Windows, CR LF pairs become LF, so console text passed through here compares equal to the
    // same text from a Unix run; on other systems the bytes come back unchanged.
    bytes.replace("\r\n", "\n");
#endif
    return bytes;
}

// Compares two files' bytes and, when they differ, names the first line that does.
inline ::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual) {
    // Equal bytes pass at once; the line search below only builds the failure message.
    if (expected == actual) return ::testing::AssertionSuccess();
    // This splits on LF alone, so a CR stays at the end of its line and shows in the message as
    // %0D, and lines that differ only in their line end are still told apart.
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = e.value(i, "<none>");
        const QByteArray al = a.value(i, "<none>");
        if (el != al) {
            // Line numbers count from 1. Percent-encoding makes control and non-ASCII bytes
            // visible, while the space, the quotes and the slash stay readable.
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << ": expected [" << el.toPercentEncoding(" \"'/").toStdString()
                   << "] got [" << al.toPercentEncoding(" \"'/").toStdString() << "]";
        }
    }
    return ::testing::AssertionFailure() << "bytes differ";
}

// A page with every box checked, every slot bound, slider values off their start and texts with
// quotes, characters of the code page and one that it cannot hold.
inline void FillPage(GameSettings& page) {
    // Binds consecutive slots to consecutive key indexes. For example, firstSlot 3, lastSlot 5 and
    // firstKey 10 give slots 3, 4 and 5 the keys 10, 11 and 12, so the result depends on the order
    // of the key list from firstKey on.
    const auto bindFrom = [&](int firstSlot, int lastSlot, int firstKey) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot)
            page.setBinding(slot, firstKey + slot - firstSlot);
    };
    // Walks every setting in the page's definition and checks only those of Kind::Check; the
    // game's case below then sets the other kinds.
    const auto checkAll = [&] {
        for (int s = 0; s < static_cast<int>(page.def().settings.size()); ++s)
            if (page.setting(s).kind == Kind::Check) page.setChecked(s, true);
    };
    checkAll();
    switch (page.game()) {
    case Game::Quake:
        bindFrom(IndexOf(q1::Slot::Attack), IndexOf(q1::Slot::KeyboardLook), KeyIndex("Num. 0")); // named by the cursor keys
        page.setBinding(IndexOf(q1::Slot::SwimUp), KeyIndex("A"));
        page.setBinding(IndexOf(q1::Slot::SwimDown), KeyIndex("B"));
        page.setBinding(IndexOf(q1::Slot::ShowScores), KeyIndex("TAB"));
        page.setBinding(IndexOf(q1::Slot::SendMessage), KeyIndex(";"));
        page.setBinding(IndexOf(q1::Slot::TeamMessage), KeyIndex("'"));
        // The quotes and semicolons in this text would end the value and start another command if
        // the text were written into a config line unchanged.
        page.setText(IndexOf(q1::HostName), QStringLiteral("x\" ; quit ; \""));
        // Mixes characters that Windows-1252 holds, ë and €, with Ω, which it does not hold, so
        // AsStored changes this text.
        page.setText(IndexOf(q1::PlayerName), QStringLiteral("Zo\u00eb \"\u03a9\" \u20ac"));
        page.setListPosition(IndexOf(q1::ShirtColor), 4);
        page.setListPosition(IndexOf(q1::PantsColor), 13);
        page.setSlider(IndexOf(q1::ScreenSize), 120);
        page.setSlider(IndexOf(q1::Brightness), 7);
        page.setSlider(IndexOf(q1::MouseSpeed), 50);
        page.setSlider(IndexOf(q1::CdMusicVolume), 10);
        page.setSlider(IndexOf(q1::Volume), 3);
        page.setText(
            IndexOf(q1::Alias),
            QStringLiteral("alias +zoom \"fov 30\"\nalias -zoom \"fov 90\"\nbind z +zoom // caf\u00e9\n"));
        break;
    case Game::Quake2:
        bindFrom(IndexOf(q2::Slot::Attack), IndexOf(q2::Slot::TeamMessage), KeyIndex("A")); // a to z
        page.setText(IndexOf(q2::HostName), QStringLiteral("Host \u00e9"));
        page.setText(IndexOf(q2::PlayerName), QStringLiteral("P\"1\""));
        page.setListPosition(IndexOf(q2::Model), 1);
        page.setListPosition(IndexOf(q2::Skin), 4);
        page.setListPosition(IndexOf(q2::Handness), 2);
        page.setText(IndexOf(q2::Server0), QStringLiteral("192.168.0.1:27910"));
        page.setText(IndexOf(q2::Server1), QStringLiteral("srv\" ; quit ; \""));
        page.setText(IndexOf(q2::Server2), QStringLiteral("caf\u00e9\u20ac"));
        page.setText(IndexOf(q2::Server3), QStringLiteral("\u015d.example"));
        // Fills Server4 to Server8 by adding an offset to Server0, which relies on the server
        // settings having consecutive indexes; i = 4 gives the text 10.0.0.4.
        for (int i = 4; i <= 8; ++i)
            page.setText(IndexOf(q2::Server0) + i, QStringLiteral("10.0.0.%1").arg(i));
        page.setListPosition(IndexOf(q2::Crosshair), 3);
        page.setSlider(IndexOf(q2::EffectsVolume), 10);
        page.setSlider(IndexOf(q2::MouseSpeed), 0);
        // Quake2 is the only case that leaves its alias text empty.
        page.setText(IndexOf(q2::Alias), QString());
        break;
    case Game::HalfLife:
        bindFrom(IndexOf(hl::Slot::Forward), IndexOf(hl::Slot::Quit), KeyIndex(","));
        page.setText(IndexOf(hl::PlayerName), QStringLiteral("Gordon \"G\" Freeman"));
        page.setText(IndexOf(hl::DecalLimit), QStringLiteral("500\""));
        page.setListPosition(IndexOf(hl::PlayerModel), 5);
        page.setSlider(IndexOf(hl::MouseSensitivity), 50);
        page.setText(IndexOf(hl::Alias),
                     QStringLiteral("say \u00fcn\u00efc\u00f6d\u00e9 \u20ac \u2603\nbind \"x\" \"quit\""));
        break;
    case Game::Quake3:
        // There are two runs of binds: keys from F1 for the slots Attack through ChatAttacker, and
        // keys from Mouse1 for Gauntlet through GrapplingHook.
        bindFrom(IndexOf(q3::Slot::Attack), IndexOf(q3::Slot::ChatAttacker), KeyIndex("F1"));
        bindFrom(IndexOf(q3::Slot::Gauntlet), IndexOf(q3::Slot::GrapplingHook), KeyIndex("Mouse1"));
        page.setText(IndexOf(q3::PlayerName), QStringLiteral("^1Red\"Star"));
        page.setText(IndexOf(q3::HostName), QStringLiteral("\u00c6r\u00f8 \u20ac \u2713"));
        // Position 73 needs the Model list to hold at least 74 entries.
        page.setListPosition(IndexOf(q3::Model), 73);
        page.setSlider(IndexOf(q3::Handicap), 99);
        page.setSlider(IndexOf(q3::MouseSpeed), 50);
        page.setSlider(IndexOf(q3::JoystickThreshold), 1);
        page.setSlider(IndexOf(q3::Crosshair), 9);
        page.setText(IndexOf(q3::Alias), QStringLiteral("bind F1 \"vote yes\"\n// caf\u00e9"));
        break;
    }
}

// The page's values as they come back from a file: texts through the code page.
inline PageValues AsStored(PageValues values) {
    // Encoding and then decoding through Windows-1252 turns each character the code page cannot
    // hold into whatever DecodeWindows1252 gives back for it. Bindings and the other fields of
    // values stay as they are.
    for (SettingValue& v : values.settings)
        v.text = DecodeWindows1252(EncodeWindows1252(v.text));
    return values;
}

#ifdef Q_OS_UNIX
// Makes every write beyond `bytes` fail (EFBIG) while it lives, as on a full disk.
class FileSizeLimit {
  public:
    // getrlimit comes first so the hard limit, rlim_max, keeps its value and only the soft limit
    // changes. SIGXFSZ is ignored because its default action ends the process once a write passes
    // the soft limit; with the signal ignored, the write fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores both values the constructor saved, so the lowered limit ends with the object's
    // scope, even when an assertion returns from the test early.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Copying is deleted so that only one object restores the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif

} // namespace vr::test
