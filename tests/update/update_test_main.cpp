#include <gtest/gtest.h>

#include <QCoreApplication>

// The update module needs a Qt event loop and network plugins, so the tests
// run inside a QCoreApplication.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
