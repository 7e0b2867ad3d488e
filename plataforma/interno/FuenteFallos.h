#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace plataforma::interno {

// The fault source of a seam for tests (a std::function type F): replaced
// whole, and read as a shared copy, so that a source that counts calls keeps
// one count and is called outside the lock (a source may itself run the code
// it watches). Keep one as a function-local static.
template <class F>
class FuenteFallos {
 public:
  // Puts `fuente` in force (empty: none) and returns the one it replaces.
  F Establecer(F fuente) {
    auto nueva = fuente ? std::make_shared<F>(std::move(fuente)) : nullptr;
    std::lock_guard<std::mutex> guarda(cerrojo_);
    std::swap(fuente_, nueva);
    hay_.store(fuente_ != nullptr, std::memory_order_release);
    return nueva ? *nueva : F();
  }

  // The source in force, null when none. Without one (always, outside
  // tests) the answer comes without taking the lock.
  std::shared_ptr<F> Actual() {
    if (!hay_.load(std::memory_order_acquire)) return nullptr;
    std::lock_guard<std::mutex> guarda(cerrojo_);
    return fuente_;
  }

 private:
  std::mutex cerrojo_;
  std::shared_ptr<F> fuente_;
  std::atomic<bool> hay_{false};
};

}  // namespace plataforma::interno
