#pragma once
// How deep one Translate run goes into itself. A bracketed or quoted passage is translated inside
// the sentence that holds it, and each half of a compound sentence is translated as a sentence of
// its own; each of these recursions stops at a fixed depth.
namespace orunel {

// Passages nested deeper than this are held without a translation.
inline constexpr int kMaxPassageNesting = 16;
// Compound sentences cut inside each other deeper than this give the whole sentence up.
inline constexpr int kMaxCompoundDepth = 24;

class DepthBudget {
 public:
  // One level deeper while it lives.
  class Level {
   public:
    explicit Level(int& depth) : depth_(depth) { ++depth_; }
    ~Level() { --depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    int& depth_;
  };

  bool PassageFits() const { return passages_ < kMaxPassageNesting; }
  [[nodiscard]] Level EnterPassage() { return Level(passages_); }

  // Called as the clause phases of a sentence begin. True for a sentence that is no half of a
  // compound one: it starts with no give-up pending.
  bool BeginClausePhases() {
    if (compounds_ != 0) return false;
    compoundGivenUp_ = false;
    return true;
  }
  // False when a compound sentence lies one level too deep; the whole sentence around it is then
  // given up, not only that half.
  bool MayCutCompound() {
    if (compounds_ < kMaxCompoundDepth) return true;
    compoundGivenUp_ = true;
    return false;
  }
  [[nodiscard]] Level EnterCompound() { return Level(compounds_); }
  bool CompoundGivenUp() const { return compoundGivenUp_; }

 private:
  int passages_ = 0;
  int compounds_ = 0;
  bool compoundGivenUp_ = false;
};

}  // namespace orunel
