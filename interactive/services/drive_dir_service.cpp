// Drive, directory and file-handle services over the platform's drives.
#include "interactive/services/dos_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

constexpr int kGetDirectory = 1, kChangeDrive = 2, kMakeDirectory = 3, kRemoveDirectory = 4;
constexpr int kOpen = 0, kCreate = 1, kOpenReadWrite = 2, kOpenAtLastByte = 3;

}  // namespace

void DriveDirService(int function, int& drive, std::string& path, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  error = 0;
  switch (function) {
    case kChangeDrive:
      if (drive != 0) files.SelectDrive(drive & 0xFF);
      if (!path.empty()) error = files.ChangeDirectory(path);
      break;
    case kMakeDirectory:
      if (!path.empty()) error = files.MakeDirectory(path);
      break;
    case kRemoveDirectory:
      if (!path.empty()) error = files.RemoveDirectory(path);
      break;
    default: {  // 1, and any other value, reads the current directory
      std::string dir;
      error = files.CurrentDirectory(function == kGetDirectory ? (drive & 0xFF) : 0, dir);
      if (!error) path = dir;
      break;
    }
  }
  drive = files.CurrentDrive();
}

void FileHandleService(int function, const std::string& name, int access, int attribute,
                       int& handle, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  if (name.empty()) {
    error = files.Close(handle);
    return;
  }
  switch (function) {
    case kCreate:
      error = files.Create(name, attribute, handle);
      break;
    case kOpen:
    case kOpenReadWrite:
      error = files.Open(name, access & 0xFF, handle);
      break;
    case kOpenAtLastByte: {
      error = files.Open(name, access & 0xFF, handle);
      std::int64_t size = 0, position = 0;
      if (!error) error = files.Seek(handle, 0, 2, size);
      if (!error && size > 0) error = files.Seek(handle, size - 1, 0, position);
      break;
    }
    default:
      error = kDosBadFunction;
      break;
  }
}

}  // namespace zel
