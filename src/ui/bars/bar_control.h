#pragma once

#include <string>

#include "platform/window/menu.h"
#include "platform/window/pane.h"

namespace kelm {

class ToolBar;

/// A member of a group on a bar. It never takes the focus.
class BarControl : public Pane {
public:
    Command id() const { return id_; }
    const std::string& helpText() const { return helpText_; }

    /// The size that it asks for. A side of 0 takes what the group has.
    virtual Size wantedSize() const = 0;

    virtual void enable(bool enabled) { setEnabled(enabled); }
    virtual void setDown(bool /*down*/) {}

protected:
    explicit BarControl(ToolBar& bar, Command id = {}, std::string_view helpText = {});

    ToolBar& bar() const { return bar_; }

    void onButtonDown(const MouseEvent& event) override;
    void onMouseMove(const MouseEvent& event) override;
    void onMouseLeave() override;

private:
    ToolBar& bar_;
    Command id_;
    std::string helpText_;
};

}  // namespace kelm
