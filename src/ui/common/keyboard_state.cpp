#include "ui/common/keyboard_state.h"

#include <QGuiApplication>
#include <QObject>
#include <set>
#include <vector>

#include "ui/common/virtual_keys.h"
#include "ui/common/x11_lock_indicators.h"

namespace orunel {
namespace {

bool IsLockKey(int virtualKey) {
  return virtualKey == vk::CapsLock || virtualKey == vk::NumLock || virtualKey == vk::ScrollLock;
}

class X11KeyboardState final : public KeyboardState {
 protected:
  void WatchIndicators() override {
    for (int key : {vk::CapsLock, vk::NumLock, vk::ScrollLock}) {
      std::unique_ptr<QObject> watch =
          WatchX11LockIndicator(key, [this, key](bool on) { IndicatorChanged(key, on); });
      if (watch) watches_.push_back(std::move(watch));
    }
  }

  bool ReadToggled(int virtualKey, bool& on) const override {
    if (untracked_.count(virtualKey) || !ReadX11LockIndicator(virtualKey, on)) return false;
    lastRead_[virtualKey] = on;
    return true;
  }

  // The server toggles the indicator before the press reaches us; one that reads as it did before
  // the press is not driven by this key.
  void LockKeyPressed(int virtualKey) override {
    bool now = false;
    if (untracked_.count(virtualKey) || !ReadX11LockIndicator(virtualKey, now)) return;
    const auto before = lastRead_.find(virtualKey);
    if (before != lastRead_.end() && before->second == now) {
      untracked_.insert(virtualKey);
      SetToggled(virtualKey, !now);
      return;
    }
    lastRead_[virtualKey] = now;
  }

 private:
  // A key whose indicator does not follow it is told from its presses instead.
  void IndicatorChanged(int virtualKey, bool on) {
    if (!untracked_.count(virtualKey)) NotifyLock(virtualKey, on);
  }

  mutable std::map<int, bool> lastRead_;
  std::set<int> untracked_;
  std::vector<std::unique_ptr<QObject>> watches_;
};

}  // namespace

int KeyboardState::GetKeyState(int virtualKey) const {
  bool toggled = false;
  if (!ReadToggled(virtualKey, toggled)) toggled = TrackedToggled(virtualKey);
  const auto held = held_.find(virtualKey);
  const bool down = held != held_.end() && held->second;
  return (toggled ? 1 : 0) + (down ? -128 : 0);
}

void KeyboardState::KeyPressed(int virtualKey, bool autoRepeat) {
  held_[virtualKey] = true;
  // A lock key toggles on its press; a repeat while held does not toggle again.
  if (!IsLockKey(virtualKey) || autoRepeat) return;
  tracked_[virtualKey] = !tracked_[virtualKey];
  LockKeyPressed(virtualKey);
  // Where the keyboard itself tells the state, its events tell the listeners.
  bool fromKeyboard = false;
  if (!ReadToggled(virtualKey, fromKeyboard)) NotifyLock(virtualKey, TrackedToggled(virtualKey));
}

int KeyboardState::AddLockListener(LockListener listener) {
  const int id = nextListener_++;
  listeners_[id] = std::move(listener);
  if (!watching_) {
    watching_ = true;
    WatchIndicators();
  }
  return id;
}

void KeyboardState::RemoveLockListener(int id) {
  listeners_.erase(id);
}

void KeyboardState::NotifyLock(int virtualKey, bool on) {
  // A listener may remove itself while it is told.
  const std::map<int, LockListener> listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(virtualKey, on);
}

bool KeyboardState::TrackedToggled(int virtualKey) const {
  const auto found = tracked_.find(virtualKey);
  return found != tracked_.end() && found->second;
}

void KeyboardState::KeyReleased(int virtualKey) {
  held_[virtualKey] = false;
}

bool KeyboardState::ReadToggled(int, bool&) const {
  return false;
}

std::unique_ptr<KeyboardState> MakeSystemKeyboardState() {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && X11LockIndicatorsAvailable())
    return std::make_unique<X11KeyboardState>();
  return std::make_unique<KeyboardState>();
}

}  // namespace orunel
