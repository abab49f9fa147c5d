#pragma once
// Swivelled working planes (G15, G16, G17) and axis-angle swivels (A, B, C, G170).

namespace tessaro {

class Steuerung;

class Schwenken {
 public:
  explicit Schwenken(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();
  bool AchsSchwenkAnstehend() const { return anstehend_; }
  void G15();
  void G16();
  void G17();
  void Achswinkel();  // A, B or C words left after the dispatch
  void G170();
  bool KinematikWAB() const;  // the 5-axis kinematics "WAB" is selected

 private:
  Steuerung& st_;
  bool anstehend_ = false;
};

}  // namespace tessaro
