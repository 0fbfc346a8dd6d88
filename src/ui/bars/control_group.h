#pragma once

#include <memory>

#include "foundation/pointer_list.h"
#include "ui/bars/bar_control.h"

namespace kelm {

/// Where on its bar a group goes: towards an end, or into a share of the room that is left.
enum class Placement { NearEnd, FarEnd, Share };

enum class Border { None, Sunken };

/// Controls that a bar places as one. The geometry is written for a horizontal bar; a vertical one
/// exchanges the axes.
class ControlGroup {
public:
    ControlGroup(ToolBar& bar, Placement placement, Border border);
    virtual ~ControlGroup() = default;

    template <typename Control, typename... Arguments>
    Control& add(Arguments&&... arguments) {
        members_.append(std::make_unique<Control>(bar_, std::forward<Arguments>(arguments)...));
        return static_cast<Control&>(*members_.last());
    }

    BarControl* find(Command id) const;

    /// These answer whether a member has the id.
    virtual bool showItem(Command id, bool shown);
    bool enableItem(Command id, bool enabled);
    bool setItemState(Command id, bool down);

    Placement placement() const { return placement_; }

    /// The room that it asks for along the bar.
    virtual int length() const = 0;

    /// Takes the area, whose right and bottom edges belong to it, and moves the members there.
    void layout(Rect area);

    void paintBorder(Canvas& canvas) const;

protected:
    const PointerList<std::unique_ptr<BarControl>>& members() const { return members_; }

    int borderWidth() const { return border_ == Border::Sunken ? 1 : 0; }

    /// What the border leaves of the size that the member asks for.
    Size innerSizeOf(const BarControl& member) const;

    /// How far along the next member begins, after one of that length.
    virtual int advance(int memberLength) const = 0;

private:
    ToolBar& bar_;
    Placement placement_;
    Border border_;
    Rect area_;
    PointerList<std::unique_ptr<BarControl>> members_;
};

/// Members one after another, each overlapping the one before by a pixel.
class SequenceGroup : public ControlGroup {
public:
    using ControlGroup::ControlGroup;

    int length() const override;

private:
    int advance(int memberLength) const override { return memberLength - 1; }
};

/// Members that take turns in one place.
class ShareGroup : public ControlGroup {
public:
    using ControlGroup::ControlGroup;

    /// Showing one member hides the others.
    bool showItem(Command id, bool shown) override;
    int length() const override;

private:
    int advance(int) const override { return 0; }
};

/// Exchanges the axes unless the bar is horizontal. It is its own inverse.
Rect alongBar(const ToolBar& bar, Rect rect);

}  // namespace kelm
