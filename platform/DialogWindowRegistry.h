#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kitforge {

class Dialog;

// A backend's dialog windows that exist now, in the order they were made, and the order in
// which they were last shown, so that the one shown last is the topmost. Window has
// IsVisible() and OwnerDialog(). Used on the user-interface thread only.
template <class Window>
class DialogWindowRegistry {
public:
    void Add(Window* window) {
        windows_.push_back(window);
        shownOrders_.push_back(0);
    }

    void Remove(const Window* window) {
        const auto found = std::ranges::find(windows_, window);
        if (found == windows_.end()) {
            return;
        }
        shownOrders_.erase(shownOrders_.begin() + (found - windows_.begin()));
        windows_.erase(found);
    }

    // The window has just been shown: it is the topmost until another is shown.
    void MarkShown(const Window* window) {
        const auto found = std::ranges::find(windows_, window);
        if (found != windows_.end()) {
            shownOrders_[static_cast<std::size_t>(found - windows_.begin())] = ++lastShown_;
        }
    }

    const std::vector<Window*>& All() const { return windows_; }

    // The visible window shown last, or null when none is visible.
    Window* TopmostVisible() const {
        Window* topmost = nullptr;
        unsigned long long topmostOrder = 0;
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i]->IsVisible() &&
                (topmost == nullptr || shownOrders_[i] > topmostOrder)) {
                topmost = windows_[i];
                topmostOrder = shownOrders_[i];
            }
        }
        return topmost;
    }

    // The dialog of the topmost visible window, or null.
    Dialog* ActiveDialog() const {
        Window* topmost = TopmostVisible();
        return topmost != nullptr ? &topmost->OwnerDialog() : nullptr;
    }

private:
    std::vector<Window*> windows_;
    std::vector<unsigned long long> shownOrders_;
    unsigned long long lastShown_ = 0;
};

}  // namespace kitforge
