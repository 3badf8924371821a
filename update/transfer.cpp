#include "transfer.h"

namespace korvan::update {

struct Transfer::State {
  ServerAccess access;
  Progress progress;
};

Transfer::Transfer(ServerAccess access) : state_(std::make_unique<State>()) { state_->access = std::move(access); }
Transfer::~Transfer() = default;
void Transfer::setProgress(Progress progress) { state_->progress = std::move(progress); }
void Transfer::getText(const QString&, const TransferLimits&, Done) {}
void Transfer::getFile(const QString&, const QString&, const TransferLimits&, Done) {}
bool Transfer::running() const { return false; }
void Transfer::abort() {}

}  // namespace korvan::update
