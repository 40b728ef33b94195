#include "framework/save/FileStorageBase.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <exception>
#include <typeinfo>
#include <utility>

#include "core/Log.h"
#include "core/util/StringHelper.h"
#include "framework/app/SystemCore.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/SaveManager.h"
#include "framework/util/JsonConverter.h"
#include "framework/util/JsonException.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Application.h"

namespace Framework::Save {

namespace {

std::string TypeNameOf(const std::exception& e) {
    if (const auto* known = dynamic_cast<const Base::Exception*>(&e)) return known->TypeName();
    return Base::DemangledName(typeid(e));
}

std::string FileErrorType(const Base::FileError& failure) {
    return "FileError." + std::string(Base::ToString(failure.Kind));
}

std::string BareName(const std::string& path) { return Base::Path::GetFileNameWithoutExtension(path); }

// The same object, whatever form of reference the value holds.
SaveData* SaveObjectOf(const Any& data) { return data.HasValue() ? data.TryGet<SaveData>() : nullptr; }

bool SameObject(const Any& a, const Any& b) {
    SaveData* x = SaveObjectOf(a);
    return x ? x == SaveObjectOf(b) : a.ReferenceEquals(b);
}

std::unordered_set<const SaveData*> SaveObjectsOf(const std::vector<Any>& datas) {
    std::unordered_set<const SaveData*> listed;
    listed.reserve(datas.size());
    for (const Any& data : datas)
        if (const SaveData* object = SaveObjectOf(data)) listed.insert(object);
    return listed;
}

// When the record in a backup was made, as UTC ticks; none when it cannot be read.
std::optional<std::int64_t> RecordTime(Base::IFileSystem& files, const std::string& path, const std::string& filename) {
    const std::optional<std::vector<std::uint8_t>> bytes = files.ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    const std::optional<SaveInfo> record = FileStorageManager::ConvertToSaveInfo(*bytes, filename, true);
    if (!record) return std::nullopt;
    return record->CreationTime().ToUniversalTime().Ticks();
}

// Of backup slots that tell no time apart, the one the rotation wrote last: the slot the last
// write used when it is among them, else the one whose next present slot is not among them
// (the slot after the last written one is the oldest).
std::int32_t WrittenLast(const std::vector<std::int32_t>& tied, const std::vector<bool>& present, std::int32_t lastUsed) {
    const auto isTied = [&](std::int32_t slot) { return std::find(tied.begin(), tied.end(), slot) != tied.end(); };
    if (isTied(lastUsed)) return lastUsed;
    const auto count = static_cast<std::int32_t>(present.size());
    for (const std::int32_t slot : tied) {
        std::int32_t next = (slot + 1) % count;
        while (next != slot && !present[static_cast<std::size_t>(next)]) next = (next + 1) % count;
        if (!isTied(next)) return slot;
    }
    return tied.front();
}

[[noreturn]] void ThrowNotStored(const Any& data, const TypeInfo* type) {
    throw Base::InvalidCastException("A storage of " + type->ToString() + " cannot keep " +
                                     (data.HasValue() ? data.Type()->ToString() : std::string("null")));
}

}  // namespace

FileStorageBase::Held::Held(FileStorageBase& storage, Monitor& lock, std::string_view name)
    : _storage(storage), _lock(lock) {
    _lock.lock();
    _storage.EnterLock(_lock, name);
}

FileStorageBase::Held::~Held() {
    _storage.ExitLock(_lock);
    _lock.unlock();
}

FileStorageBase::FileStorageBase(std::string name, std::string file, bool protect, const TypeInfo* dataType)
    : LocalStorage(std::move(name), std::move(file), dataType) {
    _folder = Engine::Application::persistentDataPath() + "/" + SaveManager::SaveFolder + "/";
    _fullpath = _folder + Filename();
    SetProtect(protect);
}

FileStorageBase::~FileStorageBase() {
    // The objects may outlive the storage: they must not call back into it.
    for (const Any& data : _datas)
        if (SaveData* object = SaveObjectOf(data)) object->SetRootStorage(nullptr);
}

namespace {

// "<folder>_backup_<slot>_<file>", or "<folder>_backup_<file>" without a slot, into `out`.
void BackupPathInto(std::string& out, const std::string& folder, std::optional<std::int32_t> slot, const std::string& file) {
    out.assign(folder).append(LocalStorage::BackupPrefix).append("_");
    if (slot) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, *slot).ptr;
        out.append(digits, end).append("_");
    }
    out.append(file);
}

}  // namespace

std::string FileStorageBase::GetFilePath(std::optional<std::int32_t> slot) const {
    std::string path;
    BackupPathInto(path, _folder, slot, Filename());
    return path;
}

const std::string& FileStorageBase::BackupPath(std::int32_t slot) {
    BackupPathInto(_backupPath, _folder, slot, Filename());
    return _backupPath;
}

std::string& FileStorageBase::RecordText() {
    if (!_recordText || _recordText.use_count() > 1) _recordText = std::make_shared<std::string>();
    return *_recordText;
}

void FileStorageBase::Initialize() {
    LocalStorage::Initialize();
    if (!Protect()) return;
    const std::vector<std::string>& complements = SystemCore::config().SavePassPhraseComplements;
    if (complements.empty()) {
        Log::Warning(std::string(NoPassPhraseWarning));
        return;
    }
    _cryptographyMain = FileStorageManager::RegisterCryptography(Filename(), Filename() + complements.front());
    for (std::size_t i = 1; i < complements.size(); ++i)
        FileStorageManager::RegisterCryptography(Filename(), Filename() + complements[i]);
}

// --- Objects --------------------------------------------------------------------------------

void FileStorageBase::ClearData() {
    std::vector<Any> gone;
    {
        Held held(*this, DataLock(), "ClearData");
        gone.swap(_datas);
        _listed.clear();
    }
    // Released outside the lock: a released object leaves its storage itself.
}

void FileStorageBase::PushData(const Any& data) {
    if (!data.HasValue() || !data.PointerTo(DataType())) ThrowNotStored(data, DataType());
    Held held(*this, DataLock(), "PushData");
    if (const SaveData* object = SaveObjectOf(data)) {
        if (!_listed.insert(object).second) return;
    } else {
        for (const Any& listed : _datas)
            if (SameObject(listed, data)) return;
    }
    _datas.push_back(data);
}

bool FileStorageBase::RemoveData(const Any& data) {
    // A save object on its way out names itself by its base class: it is compared as it is.
    if (data.HasValue() && !data.PointerTo(DataType()) && !data.TryGet<SaveData>()) ThrowNotStored(data, DataType());
    Any removed;
    {
        Held held(*this, DataLock(), "RemoveData");
        const SaveData* object = SaveObjectOf(data);
        if (object && _listed.erase(object) == 0) return false;
        for (auto it = _datas.begin(); it != _datas.end(); ++it) {
            if (!SameObject(*it, data)) continue;
            removed = std::move(*it);
            _datas.erase(it);
            break;
        }
    }
    return removed.HasValue();
}

std::vector<Any> FileStorageBase::ParseObjects(std::string_view content, const TypeInfo* type) {
    const Json tree = SaveDataJson::Parse(content);
    if (!tree.is_array()) throw JsonException("The content is not a list of " + type->ToString());
    std::vector<Any> objects;
    objects.reserve(tree.size());
    for (const Json& element : tree) {
        Any object = SaveDataJson::FromJson(element, type);
        if (object.HasValue()) objects.push_back(std::move(object));
    }
    return objects;
}

// --- Loading --------------------------------------------------------------------------------

void FileStorageBase::PrepareDataForRead(std::optional<SaveInfo>& record) {
    Held held(*this, FileLock(), "PrepareDataForRead");
    record.reset();
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    if (!files->Exists(_fullpath)) {
        // Damage like an unreadable file: the backups take its place.
        if (files->DirectoryExists(_fullpath))
            DebugTracking("PrepareDataForRead", {{"context", Filename()}, {"details", "A folder is in the save file's place"}});
        return;
    }
    Base::FileError failure;
    const std::optional<std::vector<std::uint8_t>> bytes = files->ReadAllBytes(_fullpath, &failure);
    if (!bytes) {
        DebugTracking("PrepareDataForRead", {{"context", Filename()}, {"details", failure.Message}});
        return;
    }
    record = FileStorageManager::ConvertToSaveInfo(*bytes, Filename(), false);
}

bool FileStorageBase::LoadData() {
    PrepareDataForRead(_saveInfo);
    return _saveInfo && ReadData();
}

bool FileStorageBase::ReadData() {
    std::vector<Any> objects;
    {
        Held held(*this, FileLock(), "ReadData");
        if (_saveInfo && _saveInfo->Content() && !_saveInfo->Content()->empty()) {
            try {
                objects = ParseObjects(*_saveInfo->Content(), DataType());
            } catch (const std::exception& e) {
                DebugTracking("ReadData Exception", {{"context", Filename()}, {"details", Log::FormatInnerException(e)}});
                return false;
            }
        }
    }
    std::unordered_set<const SaveData*> listed = SaveObjectsOf(objects);
    {
        Held held(*this, DataLock(), "ReadData");
        _datas.swap(objects);
        _listed.swap(listed);
    }
    // The objects are this storage's: bound by its name when the manager knows it under that
    // name, else to it directly.
    const bool registered = SaveManager::Instance().GetStorage(Name()) == this;
    for (const Any& data : Data()) {
        SaveData* object = data.TryGet<SaveData>();
        if (!object) continue;
        object->SetFromSave(true);
        if (registered) {
            object->SetStorage(Name());
        } else {
            object->SetRootStorage(this);
        }
    }
    {
        Held held(*this, DataLock(), "ReadData readonly");
    }
    return true;  // the previous objects are released here, outside the locks
}

std::int32_t FileStorageBase::FindMostRecentBackup(const std::vector<std::string>& paths) {
    Held held(*this, FileLock(), "FindMostRecentBackup");
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    // Every slot is looked at: a missing one (never written, or deleted) hides nothing.
    std::vector<bool> present(paths.size());
    std::vector<std::int32_t> newest;
    Base::DateTime newestTime;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!files->Exists(paths[i])) continue;
        Base::FileError failure;
        const std::optional<Base::DateTime> time = files->LastWriteTime(paths[i], &failure);
        if (!time) {
            DebugTracking("FindMostRecentBackup Exception", {{"context", Filename()},
                                                             {"exceptionType", FileErrorType(failure)},
                                                             {"details", failure.Message}});
            continue;
        }
        present[i] = true;
        const auto slot = static_cast<std::int32_t>(i);
        if (newest.empty() || *time > newestTime) {
            newest = {slot};
            newestTime = *time;
        } else if (*time == newestTime) {
            newest.push_back(slot);
        }
    }
    if (newest.size() < 2) return newest.empty() ? -1 : newest.front();
    // A file system with coarse times: the records' own times, then the rotation.
    std::vector<std::int32_t> latest;
    std::int64_t latestTime = 0;
    for (const std::int32_t slot : newest) {
        const std::optional<std::int64_t> time = RecordTime(*files, paths[static_cast<std::size_t>(slot)], Filename());
        if (!time) continue;
        if (latest.empty() || *time > latestTime) {
            latest = {slot};
            latestTime = *time;
        } else if (*time == latestTime) {
            latest.push_back(slot);
        }
    }
    if (latest.empty()) latest = newest;
    return latest.size() == 1 ? latest.front() : WrittenLast(latest, present, _currentBackupIndex);
}

bool FileStorageBase::MoveFolderAside(Base::FileError& failure) {
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    if (!files->DirectoryExists(_fullpath)) return true;
    for (int n = 1; n <= 100; ++n) {
        const std::string aside = _fullpath + ".damaged-" + std::to_string(n);
        if (files->Exists(aside) || files->DirectoryExists(aside)) continue;
        if (!files->Rename(_fullpath, aside, &failure)) return false;
        DebugTrackingInfo("MoveFolderAside", {{"context", Filename()}, {"details", Base::Path::GetFileName(aside)}});
        return true;
    }
    failure = {Base::FileErrorKind::Other, "No free name beside " + _fullpath + " for the folder in its place"};
    return false;
}

bool FileStorageBase::RestoreBackup(const std::string& path) {
    Held held(*this, FileLock(), "RestoreBackup");
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    if (!files->Exists(path)) return false;
    Base::FileError failure;
    if (!MoveFolderAside(failure) || !files->Copy(path, _fullpath, &failure)) {
        DebugTracking("RestoreBackup Exception", {{"context", Filename()},
                                                  {"exceptionType", FileErrorType(failure)},
                                                  {"details", failure.Message},
                                                  {"backupFile", BareName(path)}});
        SaveManager::CheckException(failure);
        return false;
    }
    DebugTrackingInfo("RestoreBackup", {{"context", Filename()}, {"backupFile", BareName(path)}});
    return true;
}

bool FileStorageBase::ProcessBackupRestoration() {
    std::vector<std::string> paths;
    for (std::int32_t slot = 0; slot < BackupCount; ++slot) paths.push_back(GetFilePath(slot));
    const std::int32_t newest = FindMostRecentBackup(paths);
    {
        std::lock_guard guard(FileLock());
        _currentBackupIndex = newest;
    }
    // From the newest backwards; with none, from the last slot down.
    for (std::int32_t back = BackupCount; back >= 1; --back) {
        const std::string& path = paths[static_cast<std::size_t>((newest + back) % BackupCount)];
        if (RestoreBackup(path) && LoadData()) {
            DebugTrackingInfo("Restored Success", {{"context", Filename()}, {"details", BareName(path)}});
            return true;
        }
    }
    // A record that was read but whose content did not parse: the older backup is not tried.
    if (_saveInfo) return false;
    const std::string older = GetFilePath(std::nullopt);
    RestoreBackup(older);
    if (!LoadData()) return false;
    DebugTrackingInfo("Restored Success", {{"context", Filename()}, {"details", BareName(older)}});
    return true;
}

void FileStorageBase::LoadSync() {
    if (LoadData()) return;
    if (ProcessBackupRestoration()) return;
    std::lock_guard guard(FileLock());
    _saveInfo = SaveInfo();
}

void FileStorageBase::LoadAsync(const std::function<void()>& callback) {
    LoadSync();
    if (callback) callback();
}

std::optional<std::string> FileStorageBase::GetSave() {
    std::optional<SaveInfo> record;
    PrepareDataForRead(record);
    if (!record) return std::nullopt;
    return record->Content();
}

// --- Saving ---------------------------------------------------------------------------------

void FileStorageBase::RunPass() {
    if (!PrepareDataForWrite() || !WriteData(_contentText)) SetAsDirty();  // nothing was written: the changes still are to be
    // Every attempt, written or not, asks the cloud save for an upload (it runs at most once
    // per interval, and only when the local save is ahead).
    CloudSaveService::ScheduleUpload();
    EndSave();
}

bool FileStorageBase::PrepareDataForWrite() {
    Held held(*this, DataLock(), "PrepareDataForWrite");
    _contentText.clear();
    try {
        _contentText += '[';
        for (std::size_t i = 0; i < _datas.size(); ++i) {
            if (i > 0) _contentText += ',';
            SaveDataJson::AppendText(_contentText, _datas[i]);
        }
        _contentText += ']';
        return true;
    } catch (const std::exception& e) {
        DebugTracking("PrepareDataForWrite Exception", {{"context", Filename()},
                                                        {"exceptionType", TypeNameOf(e)},
                                                        {"details", Log::FormatInnerException(e)}});
        return false;
    }
}

void FileStorageBase::ReportWriteFailure(const std::string& exceptionType, const std::string& details,
                                         const Base::FileError& failure) {
    DebugTracking("WriteData Exception",
                  {{"context", Filename()}, {"exceptionType", exceptionType}, {"details", details}});
    SaveManager::CheckException(failure);
}

bool FileStorageBase::WriteData(const std::string& text) {
    Held held(*this, FileLock(), "WriteData");
    if (!_saveInfo) {
        DebugTracking("WriteData NullPointer", {{"context", Filename()}, {"details", "_saveInfo"}});
        return false;
    }
    if (Protect() && !_cryptographyMain) {
        DebugTracking("WriteData NullPointer", {{"context", Filename()}, {"details", "_cryptography"}});
        return false;
    }
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    Base::FileError failure;
    // The backup's new name is made durable by the save file's own replace in the same folder
    // (one flush of the folder for both); a pass that stops before that flushes it here.
    struct BackupNameSync {
        Base::IFileSystem& files;
        const std::string& file;  // the save file, whose folder holds the backup
        bool pending = false;
        ~BackupNameSync() {
            if (pending) files.SyncFolderOf(file);
        }
    } backupSync{*files, _fullpath};
    try {
        if (!MoveFolderAside(failure)) {
            ReportWriteFailure(FileErrorType(failure), failure.Message, failure);
            return false;
        }
        if (files->Exists(_fullpath)) {
            // The save file is only ever replaced whole, so its backup can be the same file
            // under the slot's name: nothing is written or flushed for it, and it keeps the
            // time its content was saved.
            const std::int32_t slot = (_currentBackupIndex + 1) % BackupCount;
            if (!files->Copy(_fullpath, BackupPath(slot), &failure, Base::FolderSync::Later,
                             Base::CopyForm::SharedFile)) {
                ReportWriteFailure(FileErrorType(failure), failure.Message, failure);
                return false;
            }
            backupSync.pending = true;
            _currentBackupIndex = slot;
        }
        _nextRecord.Renew(text);
        std::string& json = RecordText();
        _nextRecord.WriteJson(json);
        if (Protect()) {
            StringHelper::GetBytesInto(json, _plainBytes);
            _cryptographyMain->EncryptInto(_plainBytes, _fileBytes);
        } else {
            static constexpr std::uint8_t Bom[] = {0xEF, 0xBB, 0xBF};
            _fileBytes.assign(std::begin(Bom), std::end(Bom));
            _fileBytes.insert(_fileBytes.end(), json.begin(), json.end());
        }
        if (!files->WriteAllBytes(_fullpath, _fileBytes, &failure)) {
            ReportWriteFailure(FileErrorType(failure), failure.Message, failure);
            return false;
        }
        backupSync.pending = false;  // the save file's replace flushed the folder
        std::swap(*_saveInfo, _nextRecord);
        _announce = true;
        return true;
    } catch (const std::exception& e) {
        ReportWriteFailure(TypeNameOf(e), Log::FormatInnerException(e), Base::FileError{Base::FileErrorKind::Other, e.what()});
        return false;
    }
}

void FileStorageBase::EndSave() {
    {
        Held held(*this, FileLock(), "EndSave");
        try {
            // Only a written file is announced; the recorded changes go out either way.
            if (_announce) EnqueueChangesOnPrevious(SaveOperationType::StorageUpdated, Any::Shared(_recordText));
            DispatchChanges();
        } catch (const std::exception& e) {
            DebugTracking("EndSave Exception", {{"context", Filename()},
                                                {"exceptionType", TypeNameOf(e)},
                                                {"details", Log::FormatInnerException(e)}});
        }
        _announce = false;
    }
    LocalStorage::EndSave();
}

// --- Whole-file operations ------------------------------------------------------------------

void FileStorageBase::Delete() {
    Held held(*this, FileLock(), "Delete");
    Base::FileError failure;
    if (!Base::FileSystem::Current()->Delete(_fullpath, &failure))
        Log::ErrorCategory(LogId, "Cannot delete the save file {0}: {1}", Filename(), failure.Message);
}

void FileStorageBase::ReplaceData(const std::string& content) {
    std::vector<Any> gone;
    {
        std::lock_guard guard(DataLock());
        gone.swap(_datas);
        _listed.clear();
        for (const Any& data : gone)
            if (SaveData* object = SaveObjectOf(data)) object->SetRootStorage(nullptr);
    }
    {
        std::lock_guard guard(FileLock());
        const std::vector<std::uint8_t> bytes(content.begin(), content.end());
        _saveInfo = FileStorageManager::ConvertToSaveInfo(bytes, Filename(), true);
    }
    ReadData();
}

void FileStorageBase::SaveConfigChange(const std::string& field) {
    LocalStorage::SaveConfigChange(field);
    if (field != "Id") return;
    if (const std::optional<std::string> id = SaveManager::Instance().Id()) UpdateSalt(*id);
}

bool FileStorageBase::UpdateSalt(const std::string& newSalt) {
    if (!Protect() || !_cryptographyMain) return false;
    Held held(*this, FileLock(), "UpdateSalt");
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    if (!files->Exists(_fullpath)) return true;
    Base::FileError failure;
    const std::optional<std::vector<std::uint8_t>> bytes = files->ReadAllBytes(_fullpath, &failure);
    if (!bytes) {
        Log::ErrorCategory(LogId, "Cannot change the salt of {0}: {1}", Filename(), failure.Message);
        return false;
    }
    const std::string oldSalt = _cryptographyMain->Salt();
    try {
        const std::vector<std::uint8_t> plain = _cryptographyMain->Decrypt(*bytes);
        _cryptographyMain->SetSalt(newSalt);
        if (files->WriteAllBytes(_fullpath, _cryptographyMain->Encrypt(plain), &failure)) return true;
    } catch (const std::exception& e) {
        failure = {Base::FileErrorKind::Other, Log::FormatInnerException(e)};
    }
    // The file still holds the old form: keep the salt that reads it.
    _cryptographyMain->SetSalt(oldSalt);
    Log::ErrorCategory(LogId, "Cannot change the salt of {0}: {1}", Filename(), failure.Message);
    return false;
}

}  // namespace Framework::Save
