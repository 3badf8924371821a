#pragma once

// The Info dialog (Form2): name, version and build of the program, a note
// asking for error reports or the list of helpers, the links to the author
// and the way to the update window.

#include <QString>

#include "context.h"
#include "model.h"

namespace korvan {

class Info {
 public:
  Info(Context& context, Form& dialog, Form& mainWindow, Form& updateWindow);

  // The prepared mail to the author: subject and body in one mailto text.
  static QString mailText();
  static QString webPage();
  static QString mailAddress();

  void FormShow();
  void CreditsClick();
  void L_EMailClick();
  void L_HomePageClick();
  void Update_B_UpdatesClick();
  void OKClick();

 private:
  Context& context_;
  Form& dialog_;
  Form& main_;
  Form& updateWindow_;
};

}  // namespace korvan
