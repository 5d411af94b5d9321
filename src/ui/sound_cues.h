#pragma once

#include "ui/shell.h"
#include "ui/sound_player.h"

namespace mz::ui {

// The game's cue player: the sound player with its real QSoundEffect backend.
class SoundCues final : public CuePlayer {
  public:
    SoundCues() : player_(make_sound_effect_backend()) {}
    void play(std::string_view name) override { player_.play(name); }
    void beep() override { player_.beep(); }

  private:
    SoundPlayer player_;
};

}  // namespace mz::ui
