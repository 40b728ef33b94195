#pragma once
// A local storage kept in one save file of the persistent folder: "<persistent>/game_save/<file>".
// FileStorage<T> fixes the class of its objects; everything else is here.
//
// The file holds one save record (SaveInfo) whose content is the JSON list of the objects
// ("[]" when there are none), in one of two forms; a reader accepts both:
//   unprotected   EF BB BF, then the record's JSON in UTF-8
//   protected     1 byte IV length (16), the IV, then AES-256-CBC/PKCS#7 blocks over the
//                 record's JSON as UTF-16LE code units (RijndaelCryptography's layout)
// A protected storage writes with the cryptography of its file name and the first configured
// pass-phrase complement, and reads with every complement's (FileStorageManager). Without
// complements it writes nothing.
//
// Backups: before each write the file in place is copied over the next of five slots,
// "_backup_<n>_<file>" (n = 0..4, turning round); the older single "_backup_<file>" is only
// read. A file that cannot be read, decoded or parsed, or whose digest does not match, is
// replaced by the newest backup that loads; with none, the storage starts empty and its next
// write first keeps the file in place as a backup. The newest backup is the slot with the
// latest write time, every slot looked at; among equal times, the one whose record was made
// last, then the one the rotation wrote last. A folder in the file's place is such damage: it
// is renamed "<file>.damaged-<n>" (nothing in it is lost) before a backup or a write takes
// its place.
//
// Every write and copy goes through the file system's atomic replace, so a failure leaves
// the previous file whole; it is reported (BaseStorage::DebugTracking) and told to
// SaveManager::CheckException with its kind, and the storage stays dirty. A list that cannot
// be serialised aborts the pass before anything is touched.
//
// Locks: the data lock guards the object list, the file lock the files, the record, the
// backup slot and the text being written; no operation holds both.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/util/Any.h"
#include "core/util/RijndaelCryptography.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveInfo.h"
#include "platform/base/IFileSystem.h"

namespace Framework::Save {

class SaveData;

class FileStorageBase : public LocalStorage {
public:
    static constexpr std::string_view NoPassPhraseWarning =
        "Please provide at least one encryption passphrase to differentiate your encryption from other KEZ games";

    ~FileStorageBase() override;

    const std::string& FullPath() const { return _fullpath; }
    // The objects, in order (a view, not a copy).
    const std::vector<Any>& Data() const { return _datas; }
    std::vector<Any> GetData() const override { return _datas; }
    // The backup slot written last; -1 until a write or a recovery sets it.
    std::int32_t CurrentBackupIndex() const { return _currentBackupIndex; }
    // The path of a backup slot, or of the older single backup when no slot is given.
    std::string GetFilePath(std::optional<std::int32_t> slot) const;

    // Sets up the cryptographies of a protected storage (see above); again: nothing new.
    void Initialize() override;
    // Loads the file, recovering from the backups; never fails (an unusable file leaves
    // the objects as they were and an empty record).
    void LoadSync() override;
    void LoadAsync(const std::function<void()>& callback) override;
    // The content of the file as a load reads it, without touching the storage; none when
    // the file is missing or unusable.
    std::optional<std::string> GetSave() override;
    // Deletes the save file; the backups stay.
    void Delete() override;
    // The objects become those of a record's JSON text (no digest check); nothing is
    // written until the next pass.
    void ReplaceData(const std::string& content) override;
    // A change of the save configuration; a new save id becomes the salt of the file
    // (UpdateSalt).
    void SaveConfigChange(const std::string& field) override;

    void ClearData() override;
    // Adds the object unless it is listed; an object not of the storage's class is an
    // InvalidCastException (also for RemoveData, when it is not a save object at all).
    void PushData(const Any& data) override;
    bool RemoveData(const Any& data) override;

    // Encrypts the save file again under a new salt of the writing cryptography (protected
    // storages only). Without a file nothing changes; a failure keeps the old salt and the
    // old file, and answers false.
    bool UpdateSalt(const std::string& newSalt);

    // The objects of a content text (a JSON list of objects of `type`; null elements are
    // skipped). Text that is not JSON, nested too deep or of another shape raises
    // JsonException.
    static std::vector<Any> ParseObjects(std::string_view content, const TypeInfo* type);

protected:
    FileStorageBase(std::string name, std::string file, bool protect, const TypeInfo* dataType);

    void SaveSync() override { RunPass(); }
    void SaveAsync() override { RunPass(); }
    void EndSave() override;

private:
    // Takes a lock, registers the operation on it, and leaves both when it goes.
    class Held {
    public:
        Held(FileStorageBase& storage, Monitor& lock, std::string_view name);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        FileStorageBase& _storage;
        Monitor& _lock;
    };

    void RunPass();
    // The path of a backup slot (see GetFilePath) in _backupPath.
    const std::string& BackupPath(std::int32_t slot);
    // The text to write the record's JSON into: _recordText, or a new one while the last
    // announcement still holds it.
    std::string& RecordText();
    // The content text of the objects into _contentText; false (reported) when one has no
    // JSON form.
    bool PrepareDataForWrite();
    bool WriteData(const std::string& text);
    void PrepareDataForRead(std::optional<SaveInfo>& record);
    bool LoadData();
    bool ReadData();
    std::int32_t FindMostRecentBackup(const std::vector<std::string>& paths);
    bool ProcessBackupRestoration();
    bool RestoreBackup(const std::string& path);
    // Renames a folder in the save file's place out of the way (see above); true when the
    // place holds no folder afterwards.
    bool MoveFolderAside(Base::FileError& failure);
    void ReportWriteFailure(const std::string& exceptionType, const std::string& details, const Base::FileError& failure);

    std::string _folder;
    std::string _fullpath;
    std::shared_ptr<RijndaelCryptography> _cryptographyMain;
    std::optional<SaveInfo> _saveInfo;
    // The content text of the pass: made under the data lock, then written under the file lock.
    std::string _contentText;
    // The record's JSON text of the last write, announced by EndSave when `_announce` is set;
    // shared with the announcement, and written again in place once nobody else holds it.
    std::shared_ptr<std::string> _recordText;
    bool _announce = false;
    // The record a write makes, taking the place of _saveInfo when the file is written (the
    // two trade their storage), and the bytes of the file (for a protected storage, the
    // record's UTF-16 bytes go to _plainBytes first and are encrypted into _fileBytes).
    SaveInfo _nextRecord;
    std::vector<std::uint8_t> _plainBytes;
    std::vector<std::uint8_t> _fileBytes;
    // The path of the backup slot a write copies onto.
    std::string _backupPath;
    std::vector<Any> _datas;
    // The save objects of _datas, so that adding one already listed, or removing one that
    // is not, costs no walk of the list (a load binds every object it reads).
    std::unordered_set<const SaveData*> _listed;
    std::int32_t _currentBackupIndex = -1;
};

}  // namespace Framework::Save
