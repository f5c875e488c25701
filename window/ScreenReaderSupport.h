#pragma once

#include <QAccessible>

#include "window/FormBuilder.h"

namespace window {

/// While a screen reader listens, the figures (labels, which Tab never reaches) take the
/// focus after Price, each named by its caption, so a blind user hears the total. Follows Qt
/// turning accessibility on and off at run time.
class ScreenReaderSupport : public QAccessible::ActivationObserver {
 public:
  /// `widgets` must outlive this.
  explicit ScreenReaderSupport(const FormWidgets& widgets);
  ~ScreenReaderSupport() override;
  ScreenReaderSupport(const ScreenReaderSupport&) = delete;
  ScreenReaderSupport& operator=(const ScreenReaderSupport&) = delete;

  void accessibilityActiveChanged(bool active) override;

 private:
  const FormWidgets& widgets_;
};

}  // namespace window
