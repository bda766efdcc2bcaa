#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "appearance/frame_skip.h"
#include "appearance/layout.h"
#include "appearance/panel_painter.h"
#include "appearance/theme.h"
#include "model/pane.h"

namespace sidedeck {

// Opens and closes groups, and scrolls things into view. Each movement runs to its end inside the
// call that starts it, without waiting and without pumping messages.
class Animator {
public:
    // Where the speed and load of the processor come from, asked afresh for each animation.
    using ProcessorProbe = std::function<Processor()>;

    Animator(Pane& pane, const Settings& settings, const Theme& theme, Layout& layout,
             const PaintCost& cost, ProcessorProbe probe = Processor::Measure)
        : m_pane(pane),
          m_settings(settings),
          m_theme(theme),
          m_layout(layout),
          m_cost(cost),
          m_probe(std::move(probe)) {}

    void AnimateGroup(CGroupInternal& group, eExpandedState target);
    void EnsureGroupVisible(GroupID id);
    // The item's group must be open already.
    void ScrollItemIntoView(const CGroupInternal& group, ItemID id);

private:
    std::optional<int> FrameSkipFor(const CGroupInternal& group) const;
    void MovePanel(CGroupInternal& group, bool expanding, int frameSkip);
    void ShowFrame();
    void ScrollSmoothly(int target, int firstStep);

    Pane& m_pane;
    const Settings& m_settings;
    const Theme& m_theme;
    Layout& m_layout;
    const PaintCost& m_cost;
    ProcessorProbe m_probe;
};

}  // namespace sidedeck
