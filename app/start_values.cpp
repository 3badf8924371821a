#include "start_values.h"

#include "registry.h"

namespace korvan {

namespace {
constexpr int kThreeDecimals = 3;  // an index past the last item selects "3 Stellen"
constexpr int kRightOfMainWindow = 2;
}  // namespace

void Eingabefelder_laden(Context& context, Form& optionsDialog, Form& mainWindow,
                         const std::vector<std::unique_ptr<Page>>& pages) {
  // The decimals' click handler re-formats nothing yet: the parameters are
  // not loaded.
  optionsDialog.radioGroup("RG_Nachkomma").setItemIndex(kThreeDecimals);
  mainWindow.pageControl("PageControl1").setPageIndex(tabOf<DbmPage>());
  optionsDialog.radioGroup("UI_Position").setItemIndex(kRightOfMainWindow);
  for (const auto& page : pages) page->applyStartValues();
  context.setParametersLoaded(true);
}

}  // namespace korvan
