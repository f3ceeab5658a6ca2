#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/services/AdScreen.h"
#include "engine/services/HouseAdmobClient.h"
#include "engine/services/HouseZobuClient.h"
#include "engine/ui/UIServer.h"
#include "framework/services/HouseAdsView.h"

namespace {

// What the house ads add to a frame, drawing aside: the ad screen's countdown, the first
// network's loads and events, and the view following them, with the banner up and, from
// range(0) == 1, a video counting down over it.
void BM_HouseAdsFrame(benchmark::State& state) {
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine::Engine game(std::move(options));
  game.AddServer<engine::UIServer>();
  auto& screen = game.AddServer<engine::AdScreen>(engine::AdsMode::Instant, false);
  auto& zobu = game.AddServer<engine::HouseZobuClient>(screen);
  auto& admob = game.AddServer<engine::HouseAdmobClient>(screen);
  const auto interstitial = admob.CreateInterstitialAd("ca-app-pub-0000000000002024/2000000001");
  interstitial->LoadAd({});
  engine::CreateObject("House Ads").AddComponent<Pelk::HouseAdsView>();
  zobu.Initialize("4200917", false);
  zobu.ShowBanner("banner");
  if (state.range(0) == 1) zobu.Show("video");
  game.Step();
  for (auto _ : state) game.Step();
}
BENCHMARK(BM_HouseAdsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
