#pragma once
// A first-in first-out queue of elements. An empty queue shows one record
// whose Programm is -1, so later stages can read its head unconditionally.

#include <deque>

namespace tessaro {

template <class E>
class Schlange {
 public:
  Schlange() { Leeren(); }

  bool Leer() const { return elemente_.size() == 1 && elemente_.front().Programm == -1; }
  const E& Kopf() const { return elemente_.front(); }
  E& Kopf() { return elemente_.front(); }
  const E& Ende() const { return elemente_.back(); }
  std::size_t Groesse() const { return Leer() ? 0 : elemente_.size(); }
  const E& operator[](std::size_t i) const { return elemente_[i]; }
  E& operator[](std::size_t i) { return elemente_[i]; }

  void Anhaengen(const E& e) {
    if (Leer())
      elemente_.front() = e;
    else
      elemente_.push_back(e);
  }
  void KopfEntfernen() {
    if (elemente_.size() > 1)
      elemente_.pop_front();
    else
      elemente_.front().Programm = -1;
  }
  // Links a record in before position i (look-ahead stages insert elements of their own).
  void Einfuegen(std::size_t i, const E& e) {
    if (Leer())
      elemente_.front() = e;
    else
      elemente_.insert(elemente_.begin() + static_cast<std::ptrdiff_t>(i), e);
  }
  // Unlinks a record behind the head (look-ahead stages rewrite the queue in place).
  void Entfernen(std::size_t i) {
    if (i == 0)
      KopfEntfernen();
    else if (i < elemente_.size())
      elemente_.erase(elemente_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void Leeren() {
    elemente_.clear();
    elemente_.emplace_back();
    elemente_.front().Programm = -1;
  }

 private:
  std::deque<E> elemente_;
};

}  // namespace tessaro
