// WebPage: the functions of the page the browser game calls (defined in HennaWeb.js).
//
// Only the browser build links them; everything else reaches them through WebPlatform.
#pragma once

extern "C" {
/// Opens `url` in a new tab (or, when the browser refuses, at the player's next tap).
void henna_web_open_url(const char* url);
/// Offers the file at `path` to the player as `name`: shared where the browser can, else
/// downloaded. Returns how: 1 the share sheet was opened, 2 downloaded, 0 not offered (the
/// file could not be read).
int henna_web_offer_file(const char* path, const char* name, const char* mime);
/// Writes the data folder's changes to IndexedDB (one transaction; queued behind a running one).
void henna_web_sync_data();
/// 1 when the data folder is kept in IndexedDB, 0 when it lives in memory only.
int henna_web_storage_kept();
/// Keeps the screen awake (1) or lets it sleep (0).
void henna_web_keep_awake(int on);
/// Tells the page what the game shows: the scene's name, the coins, frames run, seconds of
/// frame time since the game started.
void henna_web_report(const char* scene, int coins, int frame, double seconds);
/// Seconds since the page began to load.
double henna_web_page_seconds();
/// The browser's languages (navigator.languages), most wanted first, joined by commas, into
/// `out` (`size` bytes, cut short if need be); returns the bytes the whole list takes.
int henna_web_languages(char* out, int size);
/// Tells the page the language the game speaks ("hi", "pt_BR"), for its own notices.
void henna_web_set_language(const char* code);
}
