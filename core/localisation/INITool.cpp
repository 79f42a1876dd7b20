/*
 * Reads or writes the named key through a fresh IniFile on every call, so no value is kept between
 * calls.
 */
#include "core/localisation/INITool.h"

#include "core/localisation/IniFile.h"

namespace tarvo {

// A missing file, section or key yields the empty default.
std::string TINITool::KeyValor() const { return IniReadString(fileName_, section_, key_, ""); }

void TINITool::SetKeyValor(const std::string& value) { IniWriteString(fileName_, section_, key_, value); }

}  // namespace tarvo
