// The record of the tracking front's events: kept flat, made readable for its readers.

#include "framework/app/TrackingManager.h"

namespace Framework {

namespace {

// The room the record keeps from its first event, which a long session's events fit in.
constexpr std::size_t RecordTextRoom = 64 * 1024;
constexpr std::size_t RecordPieceRoom = 4 * 1024;
constexpr std::size_t RecordEventRoom = 256;

}  // namespace

void TrackingManager::Keep(const std::string& name, const Properties& properties,
                           const std::vector<std::string>& order) {
    const std::size_t first = BeginRecord(name);
    for (const std::string& key : order) {
        AddPiece(key);
        AddPiece(properties.at(key));
    }
    EndRecord(first, order.size());
}

std::size_t TrackingManager::BeginRecord(std::string_view name) {
    if (_kept.capacity() < RecordEventRoom) {
        _recordText.reserve(RecordTextRoom);
        _pieceEnds.reserve(RecordPieceRoom);
        _kept.reserve(RecordEventRoom);
    }
    const std::size_t first = _pieceEnds.size();
    AddPiece(name);
    return first;
}

void TrackingManager::AddPiece(std::string_view piece) {
    _recordText.append(piece);
    _pieceEnds.push_back(_recordText.size());
}

void TrackingManager::EndRecord(std::size_t firstPiece, std::size_t count) {
    _kept.push_back({firstPiece, count});
    if (_read) MakeReadable();
}

std::string_view TrackingManager::Piece(std::size_t piece) const {
    const std::size_t begin = piece == 0 ? 0 : _pieceEnds[piece - 1];
    return std::string_view(_recordText).substr(begin, _pieceEnds[piece] - begin);
}

void TrackingManager::MakeReadable() const {
    for (std::size_t i = _events.size(); i < _kept.size(); ++i) {
        const KeptEvent& kept = _kept[i];
        Event event;
        event.Name = Piece(kept.firstPiece);
        event.Order.reserve(kept.count);
        for (std::size_t p = 0; p < kept.count; ++p) {
            const std::string_view key = Piece(kept.firstPiece + 1 + 2 * p);
            event.Properties.emplace(key, Piece(kept.firstPiece + 2 + 2 * p));
            event.Order.emplace_back(key);
        }
        _events.push_back(std::move(event));
    }
}

const std::vector<TrackingManager::Event>& TrackingManager::Events() const {
    // From the first reader on, every event is made readable as it is kept, so a reader
    // holding the list sees the later ones too.
    _read = true;
    MakeReadable();
    return _events;
}

}  // namespace Framework
