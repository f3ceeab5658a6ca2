#pragma once
// Saved records. A record is a class with public fields that derives from Serializable of itself,
// names its file with a static fullName and lists its fields once (see RecordJson.h):
//
//   class Audio : ... {
//    public:
//     class Data : public Pelk::Serializable<Data> {
//      public:
//       static constexpr std::string_view fullName = "Pelk.Audio+Data";
//       bool music = true;
//       bool sound = true;
//       PELK_RECORD_FIELDS(Data, music, sound)
//     };
//   };
//
//   Audio::Data::instance().music = false;
//
// The first instance() reads "(Pelk.Audio+Data)" + fileType (".ea") from the data folder, or
// writes that file with the defaults when there is none. The store then writes the record back
// when the application quits, and each time it goes to the background when Device.json's
// saveEvent is OnPause; Save() writes at once. A damaged file is replaced by the defaults, with
// one error line. File::Open<T>(fileName) opens more copies, each in "(" + fullName + ")" +
// fileName + fileType. Every file operation runs on a worker thread that the caller joins; call
// the store from the main thread.

#include <memory>
#include <string>

#include "framework/persistence/File.h"
#include "framework/persistence/ISerializable.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk {

// The base of every record: the path of its file, set by the store and not saved in it.
class SerializableBase : public ISerializable {
 public:
  const std::string& path() const override { return path_; }
  void path(std::string value) override { path_ = std::move(value); }

 private:
  std::string path_;
};

template <class T>
class Serializable : public SerializableBase {
 public:
  static inline std::shared_ptr<T> _instance;

  // The process-wide record, loaded on first access.
  static T& instance() {
    if (!_instance) _instance = File::Open<T>("");
    return *_instance;
  }

  static void Save() { File::Save<T>(instance()); }
};

}  // namespace Pelk
