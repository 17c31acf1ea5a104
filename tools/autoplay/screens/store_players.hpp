#pragma once

#include "autoplay/player.hpp"

namespace pellvane::autoplay {

/// What a shop and a garage have in common: the keeper's questions, the tutorial, paying and leaving.
class StorePlayer : public Player {
public:
    explicit StorePlayer(Seat& seat) : Player(seat) { ++seat.errands.store_visits; }
    void play() final;

protected:
    virtual void follow_tutorial(const store::StoreView& view) = 0;
    /// Gives whether there was anything left to do before paying.
    virtual bool browse(const store::StoreView& view) = 0;

private:
    void answer(const store::StoreView& view);
    bool offers_package(const store::StoreView& view) const;
};

class ShopPlayer : public StorePlayer {
public:
    using StorePlayer::StorePlayer;

private:
    void follow_tutorial(const store::StoreView& view) override;
    bool browse(const store::StoreView& view) override;
    bool saving_for_gas(int cash) const;
};

class GaragePlayer : public StorePlayer {
public:
    using StorePlayer::StorePlayer;

private:
    void follow_tutorial(const store::StoreView& view) override;
    bool browse(const store::StoreView& view) override;
};

/// Turns spare cash into scrap at a garage. A shop's machine works the other way, and is played only for gas money.
class SlotPlayer : public Player {
public:
    using Player::Player;
    void play() override;
};

}  // namespace pellvane::autoplay
