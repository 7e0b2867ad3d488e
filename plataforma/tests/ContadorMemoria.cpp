/*
 * Counts the bytes a program holds through operator new by replacing the global operators.
 * Reservar stores the size in a header before the block and updates the total and the peak;
 * Liberar steps back to that header to subtract the same size. The operators below share this
 * pair, so the plain, array, sized and nothrow forms agree on the layout.
 */
#include "plataforma/tests/ContadorMemoria.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace plataforma::prueba {

namespace {

std::atomic<size_t> actual{0};
std::atomic<size_t> pico{0};

// Each block carries its size in front, so that a plain delete can count it.
constexpr size_t kCabecera = alignof(std::max_align_t);

// Only the n requested bytes are counted, not the header.
void* Reservar(size_t n) {
  auto* p = static_cast<char*>(std::malloc(n + kCabecera));
  if (p == nullptr) return nullptr;
  *reinterpret_cast<size_t*>(p) = n;
  const size_t ahora = actual.fetch_add(n) + n;
  size_t anterior = pico.load();
  // A failed exchange reloads anterior, so the loop ends once another thread has stored a higher
  // peak.
  while (ahora > anterior && !pico.compare_exchange_weak(anterior, ahora)) {
  }
  // The header is as long as the strictest fundamental alignment, so the returned address stays
  // aligned.
  return p + kCabecera;
}

void Liberar(void* bloque) {
  // Deleting a null pointer is legal and has no header to read.
  if (bloque == nullptr) return;
  char* p = static_cast<char*>(bloque) - kCabecera;
  actual.fetch_sub(*reinterpret_cast<size_t*>(p));
  std::free(p);
}

void* ReservarOFallar(size_t n) {
  void* p = Reservar(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

size_t MemoriaActual() { return actual.load(); }
size_t PicoMemoria() { return pico.load(); }
void ReiniciarPico() { pico.store(actual.load()); }

}  // namespace plataforma::prueba

using plataforma::prueba::Liberar;
using plataforma::prueba::Reservar;
using plataforma::prueba::ReservarOFallar;

void* operator new(size_t n) { return ReservarOFallar(n); }
void* operator new[](size_t n) { return ReservarOFallar(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void operator delete(void* p) noexcept { Liberar(p); }
void operator delete[](void* p) noexcept { Liberar(p); }
void operator delete(void* p, size_t) noexcept { Liberar(p); }
void operator delete[](void* p, size_t) noexcept { Liberar(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Liberar(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Liberar(p); }
