#include "plataforma/dao/Workspace.h"

#include <algorithm>
#include <exception>

#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao {

namespace {
constexpr const char* kOrigen = "DAO.Workspace";
}

Workspace::Workspace(std::string nombre, std::string usuario)
    : nombre_(std::move(nombre)), usuario_(std::move(usuario)) {}

Workspace::~Workspace() = default;

std::shared_ptr<Database> Workspace::OpenDatabase(std::string_view ruta, bool exclusivo,
                                                  bool soloLectura, std::string_view /*connect*/) {
  auto base = std::make_shared<Database>(weak_from_this(), ruta, exclusivo, soloLectura);
  if (base->Updatable()) {
    for (int32_t n = 1; n <= nivel_; ++n) base->IniciarNivel(n);
  }
  bases_.push_back(base);
  return base;
}

std::vector<std::shared_ptr<Database>> Workspace::Databases() {
  std::vector<std::shared_ptr<Database>> abiertas;
  for (auto& b : bases_) {
    if (auto base = b.lock()) abiertas.push_back(std::move(base));
  }
  std::erase_if(bases_, [](const std::weak_ptr<Database>& b) { return b.expired(); });
  return abiertas;
}

std::vector<std::shared_ptr<Database>> Workspace::Escribibles() {
  auto bases = Databases();
  std::erase_if(bases, [](const std::shared_ptr<Database>& b) { return !b->Updatable(); });
  return bases;
}

void Workspace::BeginTrans() {
  int32_t nuevo = nivel_ + 1;
  auto bases = Escribibles();
  size_t iniciadas = 0;
  try {
    for (; iniciadas < bases.size(); ++iniciadas) bases[iniciadas]->IniciarNivel(nuevo);
  } catch (...) {
    // The files that began the level give it up again: no level is left half begun.
    for (size_t i = 0; i < iniciadas; ++i) {
      try {
        bases[i]->DeshacerNivel(nuevo);
      } catch (...) {
      }
    }
    throw;
  }
  nivel_ = nuevo;
}

void Workspace::CommitTrans() {
  if (nivel_ == 0) interno::RaiseDAO(daoErrSinTransaccion, kOrigen);
  auto bases = Escribibles();
  size_t confirmadas = 0;
  try {
    for (; confirmadas < bases.size(); ++confirmadas) bases[confirmadas]->ConfirmarNivel(nivel_);
  } catch (...) {
    for (size_t i = confirmadas; i < bases.size(); ++i) {
      try {
        bases[i]->DeshacerNivel(nivel_);
      } catch (...) {
      }
    }
    --nivel_;
    throw;
  }
  --nivel_;
}

void Workspace::Rollback() {
  if (nivel_ == 0) interno::RaiseDAO(daoErrSinTransaccion, kOrigen);
  std::exception_ptr primero;
  for (auto& base : Escribibles()) {
    try {
      base->DeshacerNivel(nivel_);
    } catch (...) {
      if (!primero) primero = std::current_exception();
    }
  }
  --nivel_;
  if (primero) std::rethrow_exception(primero);
}

void Workspace::Close() {
  for (auto& base : Databases()) base->Close();
  bases_.clear();
  nivel_ = 0;
}

void Workspace::Quitar(const Database* base) {
  std::erase_if(bases_, [base](const std::weak_ptr<Database>& b) {
    auto p = b.lock();
    return !p || p.get() == base;
  });
}

}  // namespace plataforma::dao
