#pragma once

// The reason the system gives for a failed file operation, in German.

#include <QString>

namespace korvan {

// German text for an errno value with its name in brackets, e.g.
// "Auf dem Datenträger ist kein Platz mehr (ENOSPC)". An error without a
// German text of its own is named by its symbol, never as an unknown error.
QString systemErrorText(int error);

}  // namespace korvan
