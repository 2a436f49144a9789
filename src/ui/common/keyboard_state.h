#pragma once
// The state of the lock keys (Caps Lock, Num Lock, Scroll Lock) as the windows ask for it: toggled on,
// and held down at this moment. Qt has no portable query for it, so the program keeps it here:
// - on an X server (the xcb platform) the toggled state is the keyboard's own, read from the XKB
//   indicators each time it is asked;
// - elsewhere it is tracked from the lock key presses the program's windows report;
// - a test sets it directly.
// Held keys are always tracked from the reported presses and releases. An X server whose indicator does
// not follow a lock key (Scroll Lock is often bound to nothing) is noticed at that key's next press,
// and the key is tracked from then on.
// A listener learns each change of a lock key's toggled state without asking: on an X server from the
// server's indicator events, elsewhere from the presses the windows report.
#include <functional>
#include <map>
#include <memory>

namespace orunel {

class KeyboardState {
 public:
  virtual ~KeyboardState() = default;

  // The classic key-state answer for a lock key (virtual-key code 20, 144 or 145): 1 when toggled on,
  // with -128 added while the key is held down; 0 when neither.
  int GetKeyState(int virtualKey) const;

  // On only when the answer is exactly 1: toggled and not held at this moment.
  bool ToggledOnly(int virtualKey) const { return GetKeyState(virtualKey) == 1; }

  // A window saw a key go down (repeats included) or up.
  void KeyPressed(int virtualKey, bool autoRepeat);
  void KeyReleased(int virtualKey);

  // listener(virtualKey, on) is called at each change of a lock key's toggled state, until the
  // returned number is given to RemoveLockListener.
  using LockListener = std::function<void(int virtualKey, bool on)>;
  int AddLockListener(LockListener listener);
  void RemoveLockListener(int id);

  // Test use, and the state a platform without its own query starts from.
  void SetToggled(int virtualKey, bool on) { tracked_[virtualKey] = on; }
  void SetHeld(int virtualKey, bool held) { held_[virtualKey] = held; }

 protected:
  // The keyboard's own toggled state when the platform can tell it.
  virtual bool ReadToggled(int virtualKey, bool& on) const;
  // A lock key's press, after the tracked state has toggled.
  virtual void LockKeyPressed(int) {}
  // The first listener came: a platform that reports its indicators starts watching them.
  virtual void WatchIndicators() {}
  bool TrackedToggled(int virtualKey) const;
  void NotifyLock(int virtualKey, bool on);

 private:
  std::map<int, bool> tracked_;
  std::map<int, bool> held_;
  std::map<int, LockListener> listeners_;
  int nextListener_ = 1;
  bool watching_ = false;
};

// The provider for the platform the program runs on: the X11 indicators on xcb, tracking otherwise.
std::unique_ptr<KeyboardState> MakeSystemKeyboardState();

}  // namespace orunel
