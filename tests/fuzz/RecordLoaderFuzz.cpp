// Feeds arbitrary file contents to the record loader. The first byte chooses the record (a small
// one of every field kind, or the preference tables) and the form: the bytes as the file itself,
// or a JSON text that is encrypted and wrapped first, so the fuzzer also reaches the readers
// behind the cipher. Whatever the input: no crash, no leak, and a file the loader refuses gives
// the defaults and is replaced by a file holding them; one it accepts reads back the same.

#include <openssl/crypto.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/persistence/Cryptography.h"
#include "framework/persistence/File.h"
#include "framework/persistence/PlayerPrefs.h"
#include "framework/persistence/SerializedString.h"

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void __libc_free(void* block);

namespace {

// The key derivation makes thousands of small allocations a call, each costing microseconds
// under the address sanitizer. OpenSSL is not instrumented anyway, so its allocations go straight
// to the C library, and a count of its live blocks stands in for the leak check they miss.
std::atomic<long> cryptoBlocks = 0;

void* CryptoMalloc(std::size_t size, const char*, int) {
  void* block = __libc_malloc(size);
  if (block) ++cryptoBlocks;
  return block;
}
void* CryptoRealloc(void* block, std::size_t size, const char* file, int line) {
  if (!block) return CryptoMalloc(size, file, line);
  if (size == 0) {
    --cryptoBlocks;
    __libc_free(block);
    return nullptr;
  }
  return __libc_realloc(block, size);
}
void CryptoFree(void* block, const char*, int) {
  if (!block) return;
  --cryptoBlocks;
  __libc_free(block);
}

struct Sample : Pelk::Serializable<Sample> {
  static constexpr std::string_view fullName = "Fuzz+Sample";
  std::int32_t level = 0;
  std::uint8_t shade = 7;
  float speed = 1.5f;
  bool music = true;
  std::string name = "player";
  PELK_RECORD_FIELDS(Sample, level, shade, speed, music, name)
};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "record loader fault: %s\n", what);
  std::abort();
}

struct Harness {
  Harness() {
    Check(CRYPTO_set_mem_functions(CryptoMalloc, CryptoRealloc, CryptoFree) == 1, "OpenSSL allocated too early");
    const std::filesystem::path shm = "/dev/shm";  // no disk flushes in memory
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    folder = base / ("darksums-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Log::ToStandardError(false);
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    options.headless = true;
    options.dataFolder = folder;
    game = std::make_unique<engine::Engine>(std::move(options));
    Check(Pelk::Device::instance() != nullptr, "the Device settings did not load");
    // OpenSSL fills its caches of algorithms on first use.
    Pelk::Cryptography::Decrypt(Pelk::Cryptography::Encrypt("warm up"));
  }
  ~Harness() {
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> game;
  engine::LogCapture log;
};

Harness* harness = nullptr;

template <class T>
void Load(std::string_view bytes) {
  const std::filesystem::path path =
      harness->folder / ("(" + std::string(T::fullName) + ")" + Pelk::Device::settings().fileType);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  harness->log.Clear();

  static const std::string defaults = Pelk::File::JsonText(T{});
  static const std::string defaultsFile = Pelk::SerializedString::Write(Pelk::Cryptography::Encrypt(defaults));

  const long blocks = cryptoBlocks;
  const std::shared_ptr<T> record = Pelk::File::Open<T>("");
  Check(cryptoBlocks == blocks, "OpenSSL memory leaked");
  const std::string json = Pelk::File::JsonText(*record);
  if (harness->log.Count(engine::LogLevel::Error) > 0) {
    Check(json == defaults, "a refused file did not give the defaults");
    std::ifstream file(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Check(saved == defaultsFile, "a refused file was not replaced by the defaults");
  } else {
    T again;
    from_json(Pelk::Json::parse(json), again);
    Check(Pelk::File::JsonText(again) == json, "an accepted record does not read back the same");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static Harness instance;
  harness = &instance;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool asJson = (data[0] & 1) != 0;
  const bool prefs = (data[0] & 2) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string bytes =
      asJson ? Pelk::SerializedString::Write(Pelk::Cryptography::Encrypt(rest)) : std::string(rest);
  if (prefs)
    Load<Pelk::PlayerPrefs>(bytes);
  else
    Load<Sample>(bytes);
  return 0;
}
