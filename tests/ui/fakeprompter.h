#pragma once

#include "prompter.h"

#include <QStringList>

#include <deque>

namespace vr {

// Answers boxes and file dialogs from a script and records what was asked, so no test blocks.
class FakePrompter : public Prompter {
public:
    struct Shown {
        QString title;
        QString text;
        Icon icon;
    };
    std::vector<Shown> messages;       // every message(), okCancel() and choose(), in order
    std::deque<bool> okCancelAnswers;  // next answers to okCancel(); OK when empty
    std::deque<FileChoice> fileAnswers; // next answers to openFile()/saveFile(); cancelled when empty
    int fileDialogs = 0;
    std::deque<int> chooseAnswers; // next answers to choose(); the last button when empty
    std::vector<QStringList> choices; // the buttons of every choose(), in order
    std::deque<QString> folderAnswers; // next answers to chooseFolder(); cancelled when empty
    std::vector<QString> suggestions; // what every saveConfig() suggested

    void message(QWidget*, const QString& title, const QString& text, Icon icon = Icon::None) override {
        messages.push_back({title, text, icon});
    }
    bool okCancel(QWidget*, const QString& title, const QString& text) override {
        messages.push_back({title, text, Icon::None});
        if (okCancelAnswers.empty()) return true;
        const bool answer = okCancelAnswers.front();
        okCancelAnswers.pop_front();
        return answer;
    }
    int choose(QWidget*, const QString& title, const QString& text, const QStringList& buttons) override {
        messages.push_back({title, text, Icon::None});
        choices.push_back(buttons);
        if (chooseAnswers.empty()) return static_cast<int>(buttons.size()) - 1;
        const int answer = chooseAnswers.front();
        chooseAnswers.pop_front();
        return answer;
    }
    FileChoice openFile(QWidget*) override { return nextFile(); }
    FileChoice saveFile(QWidget*) override { return nextFile(); }
    QString pictureName; // the name the last picture dialog offered
    QString savePicture(QWidget*, const QString& suggestedName) override {
        pictureName = suggestedName;
        return nextFile().path;
    }
    QString chooseFolder(QWidget*, const QString&) override {
        if (folderAnswers.empty()) return {};
        const QString folder = folderAnswers.front();
        folderAnswers.pop_front();
        return folder;
    }
    FileChoice saveConfig(QWidget*, const QString& suggested) override {
        suggestions.push_back(suggested);
        return nextFile();
    }

private:
    FileChoice nextFile() {
        ++fileDialogs;
        if (fileAnswers.empty()) return {};
        FileChoice choice = fileAnswers.front();
        fileAnswers.pop_front();
        return choice;
    }
};

} // namespace vr
