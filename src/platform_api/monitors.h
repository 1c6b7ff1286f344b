#pragma once
// What the display says of its monitors beyond what the toolkit tells.
namespace vorl {

class Monitors {
 public:
  virtual ~Monitors() = default;
  // The display marks one monitor primary: the user's choice, not the
  // toolkit's guess of the first. False where the display cannot tell.
  virtual bool PrimaryMarked() = 0;

  // Takes the toolkit's primary monitor at its word.
  static Monitors& None();
};

class PrimaryAsTold : public Monitors {
 public:
  bool PrimaryMarked() override { return true; }
};

inline Monitors& Monitors::None() {
  static PrimaryAsTold none;
  return none;
}

}  // namespace vorl
