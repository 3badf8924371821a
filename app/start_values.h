#pragma once

// The worked example a first start shows: without a settings file every
// page and the options start from these values instead of the forms' texts.

#include <memory>
#include <vector>

#include "context.h"
#include "model.h"
#include "page.h"

namespace korvan {

// Eingabefelder_laden: the options (3 decimals, the dBm page in front, the
// attenuator's window to the right), then every page's start values in the
// pages' order; the parameters count as loaded at the end.
void Eingabefelder_laden(Context& context, Form& optionsDialog, Form& mainWindow,
                         const std::vector<std::unique_ptr<Page>>& pages);

}  // namespace korvan
