/*
 * Adds the listener to the audio server current when it joins and remembers that server, so Leave
 * removes it from the same one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioServer.h"

namespace engine {

void AudioListener::Join() {
  server_ = AudioServer::current();
  if (server_) server_->Add(*this);
}

void AudioListener::Leave() {
  if (server_) server_->Remove(*this);
  server_ = nullptr;
}

}  // namespace engine
