#include "platform/device/recording_sound_player.h"

#include "platform/locks/lock_guard.h"

namespace mv::platform {

PlayResult RecordingSoundPlayer::Play(const std::filesystem::path& file) {
    LockGuard lock(mutex_);
    played_.push_back(file);
    ++begun_;
    ++held_;
    changed_.notify_all();
    while (holding_)
        changed_.wait(lock);
    --held_;
    ++ended_;
    changed_.notify_all();
    return result_;
}

void RecordingSoundPlayer::Hold() {
    const LockGuard lock(mutex_);
    holding_ = true;
}

void RecordingSoundPlayer::Release() {
    const LockGuard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
}

void RecordingSoundPlayer::Answer(PlayResult result) {
    const LockGuard lock(mutex_);
    result_ = result;
}

std::vector<std::filesystem::path> RecordingSoundPlayer::Played() {
    const LockGuard lock(mutex_);
    return played_;
}

std::size_t RecordingSoundPlayer::HeldPlays() {
    const LockGuard lock(mutex_);
    return holding_ ? held_ : 0;
}

bool RecordingSoundPlayer::WaitForPlays(std::size_t begun, std::chrono::milliseconds bound) {
    return WaitForCount(&RecordingSoundPlayer::begun_, begun, bound);
}

bool RecordingSoundPlayer::WaitForEnds(std::size_t ended, std::chrono::milliseconds bound) {
    return WaitForCount(&RecordingSoundPlayer::ended_, ended, bound);
}

bool RecordingSoundPlayer::WaitForCount(std::size_t RecordingSoundPlayer::*count,
                                        std::size_t wanted, std::chrono::milliseconds bound) {
    LockGuard lock(mutex_);
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (this->*count < wanted) {
        if (changed_.wait_until(lock, giveUp) == std::cv_status::timeout) {
            return this->*count >= wanted;
        }
    }
    return true;
}

}  // namespace mv::platform
