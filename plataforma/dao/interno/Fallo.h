#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;

namespace plataforma::dao::interno {

// Raises the engine error `numero` with its Spanish description (`detalle` in
// place of "|"), followed by SQLite's message when there is one.
[[noreturn]] void RaiseDAO(int32_t numero, const char* origen, std::string_view detalle = "",
                           std::string_view mensajeSQLite = "");

// Raises the engine error that a SQLite result code stands for, with the
// connection's message (or SQLite's text of the code without a connection);
// without `detalle` the description names the connection's file.
[[noreturn]] void RaiseSQLite(sqlite3* db, int codigo, const char* origen,
                              std::string_view detalle = "");

}  // namespace plataforma::dao::interno
