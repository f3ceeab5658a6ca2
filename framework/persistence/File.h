#pragma once
// The record store's file operations. A record file sits directly in the data folder, named
// "(" + the record's fullName + ")" + fileName + fileType, and holds the Base64 text of the
// encrypted JSON of the record, wrapped as a SerializedString.
//
// Saves never leave a partial file: the new content goes to a temporary file beside the old one
// (named "." + file name + "." + process id + ".tmp", which never counts as a record), is flushed
// to the disk and renamed over the old file; the first open of a run removes those that processes
// killed mid-save left, once those processes have ended. A record file that is a symlink to a
// record is saved to the file it points to, and the link stays; a link to nothing, or to a file
// that does not read as a record, is left alone as an unreadable file is. A file that cannot be
// written is logged and the record stays as it is in memory.
//
// Only regular files are read. One that cannot be read (no permission, an I/O error, a folder
// or a FIFO in its place) is left alone: the record keeps its defaults in memory and is not
// saved this run, with a line each time. A damaged file is copied to NAME.damaged (the latest
// damage only) before the defaults replace it.
//
// A record may refuse values that read well but make no sense to the game, with
//   std::vector<std::string> Validate() const;  // one problem each, none when the values hold
// A record with problems is damaged, like a file that does not decrypt. A record may also bring
// values that read well but lie beyond what the game ever writes back within bounds, with
//   std::vector<std::string> Bound();  // one text for each value changed
// and the store says so in one warning line naming the record; the rest of it is kept.

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/String.h"
#include "framework/persistence/Device.h"
#include "framework/persistence/FileDelegate.h"
#include "framework/persistence/ISerializable.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk {

template <class T>
concept Validated = requires(const T& record) {
  { record.Validate() } -> std::convertible_to<std::vector<std::string>>;
};

template <class T>
concept Bounded = requires(T& record) {
  { record.Bound() } -> std::convertible_to<std::vector<std::string>>;
};

template <class T>
concept Record = std::derived_from<T, ISerializable> && std::default_initializable<T> && requires(Json json, T record) {
  { T::fullName } -> std::convertible_to<std::string_view>;
  to_json(json, record);
  from_json(json, record);
};

class File {
 public:
  // The record read from its file, or with its defaults, which are written to a new file when
  // there is none or the old one is damaged, and kept in memory only when it cannot be read.
  // The first open of a path subscribes the record to be saved at quit, and also on pause when
  // saveEvent is OnPause; a later open of the same path returns a separate record that is not
  // saved.
  template <Record T>
  static std::shared_ptr<T> Open(std::string_view fileName);

  // Writes `file` to its path now.
  template <Record T>
  static void Save(const T& file);

  // The JSON text in the record file at `path`; throws, with the reason, when the file cannot
  // be read or is not a record file made with this key material.
  static std::string ReadJson(const std::string& path);

  // Removes the temporary files that saves in `folder` left when their process was killed, once
  // that process has ended; the first open of a run calls it.
  static void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view fileType);

  // Whether `fileName` names a record file: "(" + full name + ")" + ... + fileType.
  static bool IsRecordName(std::string_view fileName, std::string_view fileType);

  // The compact JSON text of a record, as it is saved.
  template <Record T>
  static std::string JsonText(const T& record) {
    return Json(record).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

 private:
  // Throws the problems a record found in its values, joined, when there are any.
  static void RefuseProblems(const std::vector<std::string>& problems);
  // One warning line naming the record, when values were brought within bounds.
  static void WarnBounded(std::string_view record, const std::vector<std::string>& changes);
  // Runs `work` on a new thread and waits for it; what it throws is thrown here.
  static void OnWorker(const std::function<void()>& work);
  // Hands the file's JSON to `read`; a missing or damaged file gets `defaults`, and one that
  // cannot be read joins the relay's unreadable files.
  static void Load(FileDelegate& relay, const std::string& path, const std::function<void(const std::string&)>& read,
                   const std::string& defaults);
  static void Write(const std::string& path, std::string_view json);
  static bool IsUnreadable(const std::string& path);
  static void LogSave(std::string_view hook, const std::string& path);
};

template <Record T>
std::shared_ptr<T> File::Open(std::string_view fileName) {
  const Device& device = Device::settings();
  const std::string path =
      device.filePath(String::insert(T::fullName, "(", ")") + std::string(fileName) + device.fileType);
  auto out = std::make_shared<T>();
  const bool firstOpen = Scripton<FileDelegate>::_instance == nullptr;
  Scripton<FileDelegate>::Init();
  FileDelegate& relay = FileDelegate::instance();

  OnWorker([&] {
    if (firstOpen) RemoveStaleTemporaries(device.filePath(""), device.fileType);
    const auto read = [&](const std::string& json) {
      T loaded;
      from_json(engine::Assets::ParseJson(json), loaded);
      if constexpr (Validated<T>) RefuseProblems(loaded.Validate());
      if constexpr (Bounded<T>) WarnBounded(T::fullName, loaded.Bound());
      *out = std::move(loaded);
    };
    Load(relay, path, read, JsonText(*out));
    out->path(path);
    if (relay.IsOpened(path)) return;
    relay.openedFiles.push_back({path, JsonText(*out)});
    relay.onQuit.Subscribe([out] {
      OnWorker([&] {
        LogSave("OnQuit", out->path());
        Save(*out);
      });
    });
    if (device.saveEvent == SaveEvent::OnPause)
      relay.onPause.Subscribe([out](bool status) {
        OnWorker([&] {
          if (!status) return;
          LogSave("OnPause(bool)", out->path());
          Save(*out);
        });
      });
  });

  if (HasFlag(device.logType, LogType::Info)) engine::Log::Info("File Openned.\n" + path);
  return out;
}

template <Record T>
void File::Save(const T& file) {
  OnWorker([&] { Write(file.path(), JsonText(file)); });
}

}  // namespace Pelk
