#pragma once

// What the update window is doing. It does one thing at a time: each step
// starts from Idle and ends there, except that a download goes on to the
// checking and unpacking of its package.

namespace korvan {

enum class UpdateActivity {
  Idle,
  CheckingVersion,  // the server's version file is on its way
  Downloading,      // the package, then its signature
  Unpacking,        // the package is checked and unpacked on a worker thread
  Installing,       // the updater runs
};

constexpr bool allowedTransition(UpdateActivity from, UpdateActivity to) {
  if (from == UpdateActivity::Idle) return to != UpdateActivity::Idle && to != UpdateActivity::Unpacking;
  if (from == UpdateActivity::Downloading && to == UpdateActivity::Unpacking) return true;
  return to == UpdateActivity::Idle;
}

}  // namespace korvan
