// The account and update module: every public name, with its arguments and its body.
#include "bridge/define.h"
#include "bridge/errors.h"
#include "tesmar/account/cloud_sync.h"
#include "tesmar/account/heartbeat.h"
#include "tesmar/account/identity.h"
#include "tesmar/account/login.h"
#include "tesmar/crypto/python_crypto.h"
#include "tesmar/scanlog/submission.h"
#include "tesmar/updates/card_data_download.h"
#include "tesmar/updates/installer_download.h"
#include "tesmar/updates/update_check.h"

namespace tesmar {
namespace {

using bridge::Module;
using enum qt::Payload;

void importNames(const Module& module) {
    module.import("Backendless");
    module.bind("QtCore", qt::module("QtCore"));
    module.bind("QtWidgets", qt::module("QtWidgets"));
    module.import("config");
}

void defineFunctions(const Module& module) {
    module.function("unpad(s, /)", unpadBytes);
    module.function("decrypt(ciphertext, key)", decryptBytes);
    module.function("load_price_url()", loadPriceUrl);
    module.function("decrypt_stream(file_name, key)", decryptStream);
    module.function("init_backendless(unused, /)", initBackendless);
}

void defineMixin(const Module& module) {
    module.newClass("TesmarMixin")
        .attribute("firstObjectUpdate", true)
        .method("delete_token(self)", deleteToken)
        .method("startup_authorization(self)", startupAuthorization)
        .method("log_in_backendless(self)", logInBackendless)
        .method("newly_registered(self, e)", newlyRegistered, qt::slot(kUndeclared))
        .method("receive_login_signal(self, response)", receiveLoginSignal, qt::slot(kUndeclared))
        .method("receive_update_signal(self, response)", receiveUpdateSignal, qt::slot(kUndeclared))
        .method("accept_backend_login(self)", acceptBackendLogin)
        .method("read_token(self)", readToken)
        .method("create_token(self)", createToken)
        .method("launch_update_downloader(self, forced=False)", launchUpdateDownloader)
        .method(
            "requests_chunker(self, local_target, url, progress_dialog, "
            "progress_dialog_label='Downloading')",
            requestsChunker)
        .method("download_game(self, fileName, key, target_date_string, progressDialog=None)",
                downloadGame)
        .method("check_for_updates(self)", checkForUpdates)
        .method("update_backendless_card_count(self)", updateBackendlessCardCount)
        .method("HV_log_submission(self, forced=False)", hvLogSubmission)
        .method("backendless_file_callback(self, response)", backendlessFileCallback,
                qt::slot(kObject))
        .define();
}

void defineSender(const Module& module) {
    module.newClass("SubmitLoggingListThread", qt::coreClass("QThread"))
        .attribute("responseSignal", qt::signal(kBool))
        .method("__init__(self, parent=None)", sender::construct)
        .method("run(self)", bridge::threadBody(sender::run))
        .method("stop(self)", sender::stop)
        .define();
}

void defineWorker(const Module& module) {
    module.newClass("BackendlessWorker", qt::coreClass("QObject"))
        .attribute("loginSignal", qt::signal(kObject))
        .attribute("updateSignal", qt::signal(kObject))
        .attribute("registrationSignal", qt::signal(kObject))
        .method("__init__(self, email, password)", worker::construct)
        .method("login(self)", worker::login)
        .method("update_card_count(self, payload)", worker::updateCardCount)
        .method("update_card_count_callback(self, response)", worker::updateCardCountCallback,
                qt::slot(kObject))
        .method("logout_operation(self, cardCount)", worker::logoutOperation)
        .define();
}

void defineRequestThreads(const Module& module) {
    module.newClass("BackendlessThread", qt::coreClass("QThread"))
        .attribute("callbackSignal", qt::signal(kObject))
        .method("__init__(self, parent=None)", update_thread::construct)
        .method("run(self)", bridge::threadBody(update_thread::run))
        .method("stop(self)", stopRequests)
        .define();
    module.newClass("BackendlessFileThread", qt::coreClass("QThread"))
        .attribute("callbackSignal", qt::signal(kObject))
        .method("__init__(self, parent=None)", upload_thread::construct)
        .method("run(self)", bridge::threadBody(upload_thread::run))
        .method("stop(self)", stopRequests)
        .define();
}

void inittesmar(const Module& module) {
    importNames(module);
    defineFunctions(module);
    defineMixin(module);
    defineSender(module);
    defineWorker(module);
    defineRequestThreads(module);
}

}  // namespace
}  // namespace tesmar

PyMODINIT_FUNC PyInit_tesmar() {
    return bridge::createModule("tesmar", tesmar::inittesmar);
}
