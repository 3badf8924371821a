#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

namespace korvan {
class Form;
}

namespace korvan::gui {

// A top-level window bound to a window of the model: caption, shown or
// hidden, position. Its close box runs onCloseRequest (default: hide).
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& model, QWidget* parent = nullptr);
  Form& model() const { return model_; }
  std::function<void()> onCloseRequest;
  void refreshFromModel();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The window manager's frame is first known: by default the frame is
  // kept on the screen.
  virtual void framed();

 private:
  void reportGeometry();
  // The frame is known only once the window manager has put it round the
  // window (when shown, or at a later move): it may then reach past the
  // screen's edge.
  void noticeFrame();
  // What the window last took from the model: a window form changes often
  // while the program starts (caption, place, shown), and each change told
  // the view again all the others.
  struct Applied {
    QString caption;
    QRect geometry;
    bool shown = false;
    int showRequests = 0;
    bool operator==(const Applied&) const = default;
  };
  Applied applied() const;
  Form& model_;
  bool updating_ = false;
  int showRequestsSeen_ = 0;
  bool framed_ = false;  // the window manager's frame has been seen
  std::optional<Applied> applied_;
};

// Keeps a secondary window's view: built when the model first shows it.
class WindowHost {
 public:
  // `anchor`: the window beside which a window without a place opens,
  // asked when the window is first shown. A resizable window opens at the
  // size its view asks for; the others keep that size.
  WindowHost(Form& model, std::function<void(QWidget*)> build, std::function<QWidget*()> anchor = {},
             bool resizable = false);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  FormWindow* window() const { return window_; }

 private:
  void refresh();
  Form& model_;
  std::function<void(QWidget*)> build_;
  std::function<QWidget*()> anchor_;
  bool resizable_;
  FormWindow* window_ = nullptr;
  int observer_ = 0;
};

}  // namespace korvan::gui
