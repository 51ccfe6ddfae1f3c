#include "net/exchange_abort.h"

namespace mv {

void ExchangeAbort::Abort() {
    const std::lock_guard guard(mutex_);
    aborted_ = true;
    if (socket_ != nullptr) socket_->ShutDown();
}

void ExchangeAbort::Allow() {
    const std::lock_guard guard(mutex_);
    aborted_ = false;
}

ExchangeAbort::Use::Use(ExchangeAbort* abort, CSocket& socket) : abort_(abort) {
    if (abort_ == nullptr) return;
    const std::lock_guard guard(abort_->mutex_);
    abort_->socket_ = &socket;
    if (abort_->aborted_) socket.ShutDown();
}

ExchangeAbort::Use::~Use() {
    if (abort_ == nullptr) return;
    const std::lock_guard guard(abort_->mutex_);
    abort_->socket_ = nullptr;
}

}  // namespace mv
