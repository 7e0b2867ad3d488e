#pragma once

#include <string>

namespace plataforma::interno {

// The file name (without folder or extension) that a job's PDF takes: the job
// name without path separators, "..", control characters, outer blanks and
// leading dots, at most 200 bytes; "Documento" when nothing is left.
std::string NombreFicheroPdf(const std::string& trabajo);

// Creates, empty and new, the PDF file of a job in `carpeta` (created when
// missing) and returns its path: the job's name plus ".pdf", or plus " (2)",
// " (3)", ... when that file exists, so that no file is ever replaced.
// Raises 76 when the folder cannot be made, 75 (or the file error) when the
// file cannot be created.
std::string CrearFicheroPdf(const std::string& carpeta, const std::string& trabajo);

}  // namespace plataforma::interno
