#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;

namespace plataforma::dao::interno {

// Makes the file's tables refuse what their declared columns cannot hold, as
// the original engine did and SQLite does not: a text longer than the size of
// its TEXT(n) column (3163) and a number beyond the range of a CURRENCY
// column (3349). The checks are triggers of the connection alone (its temp
// schema), so the file is not changed; they look only at values an INSERT or
// UPDATE writes anew. Replaces the checks installed before, so it is also
// called after the tables change. Raises on failure.
void InstalarLimites(sqlite3* db, const char* origen);

// Gives the connection the functions those checks call; before the first
// InstalarLimites.
void RegistrarLimites(sqlite3* db);

// The engine number of a refusal of those checks, from SQLite's message; 0
// for any other message.
int32_t NumeroDeLimite(std::string_view mensajeSQLite);

}  // namespace plataforma::dao::interno
