#pragma once

// A prompter that answers every box with OK and every file dialog with nothing: benchmarks measure
// windows, not people.

#include "prompter.h"

namespace vr::bench {

class SilentPrompter : public Prompter {
public:
    void message(QWidget*, const QString&, const QString&, Icon) override {}
    bool okCancel(QWidget*, const QString&, const QString&) override { return true; }
    FileChoice openFile(QWidget*) override { return {}; }
    FileChoice saveFile(QWidget*) override { return {}; }
};

} // namespace vr::bench
