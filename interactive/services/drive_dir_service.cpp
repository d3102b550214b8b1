// Drive, directory and file-handle services over the platform's drives.
#include "interactive/services/dos_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

constexpr int kOpen = 0, kCreate = 1, kOpenReadWrite = 2, kOpenAtLastByte = 3;

}  // namespace

void ReadCurrentDirectory(int& drive, std::string& path, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  std::string dir;
  error = files.CurrentDirectory(drive & 0xFF, dir);
  if (!error) path = dir;
  drive = files.CurrentDrive();
}

void ChangeDriveAndDirectory(int& drive, const std::string& path, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  error = 0;
  if (drive != 0) files.SelectDrive(drive & 0xFF);
  if (!path.empty()) error = files.ChangeDirectory(path);
  drive = files.CurrentDrive();
}

void MakeDirectory(int& drive, const std::string& path, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  error = path.empty() ? 0 : files.MakeDirectory(path);
  drive = files.CurrentDrive();
}

void RemoveDirectory(int& drive, const std::string& path, int& error) {
  pc::DriveFileSystem& files = pc::Current().files();
  error = path.empty() ? 0 : files.RemoveDirectory(path);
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
