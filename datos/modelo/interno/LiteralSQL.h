#pragma once

#include <string>
#include <vector>

#include "plataforma/dao/NombreSQL.h"

namespace QZDatos::interno {

// Writes a text as an SQL text literal: enclosed in single quotes, each
// single quote inside it doubled, so that no value can end its literal. The
// one quoting function of every text that reaches SQL.
std::string LiteralTexto(const std::string& texto);

// Table and column names go through the engine's one quoting of names.
using plataforma::dao::ListaNombresSQL;
using plataforma::dao::NombreSQL;

}  // namespace QZDatos::interno
