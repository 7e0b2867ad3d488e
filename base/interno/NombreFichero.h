#pragma once

#include <string>

namespace QZBase::interno {

// True when a part of a file name (prefix, extension) holds a path separator
// or a NUL, either of which would put the file outside its folder.
bool booSaleDeCarpeta(const std::string& p_strParte);

}  // namespace QZBase::interno
