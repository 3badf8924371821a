#pragma once

#include <QString>
#include <exception>

namespace korvan {

// An error that ends the running handler and reaches the general error report.
class CalcError : public std::exception {
 public:
  explicit CalcError(QString message) : message_(std::move(message)) {}
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return "korvan calculation error"; }

 private:
  QString message_;
};

// A text that is not a number (or not an integer).
class ConversionError : public CalcError {
 public:
  using CalcError::CalcError;
  static ConversionError notAFloat(const QString& text);
  static ConversionError notAnInteger(const QString& text);
};

// A division by zero, an overflow or an invalid operation.
class FloatError : public CalcError {
 public:
  using CalcError::CalcError;
};

}  // namespace korvan
