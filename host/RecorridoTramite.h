#pragma once

#include <string>

// The example host's road through one procedure of QZTramites: an answer to
// a requirement for an example taxpayer, with the procedure data folder
// _WJ in the work folder (copied from beside the library when missing,
// unless QZ_CARPETA_TRAMITES names another). With no display the road
// walks the windows itself: it fills and accepts each step, saves both
// texts (an allegation too long for the form, so that it continues on an
// additional sheet), reopens the procedure from the list and prints its
// document to a PDF file in the work folder. With a display the windows
// are the user's to work in. Each step is printed on standard output;
// false, with the reason on standard error, when a step failed.
bool RecorrerTramite(const std::string& carpeta);
