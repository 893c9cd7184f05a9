# Every outside library is found here once, so that any module can link it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(CURL REQUIRED)
find_package(BLAS REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ONNX REQUIRED)  # onnx_proto: reading weights from ONNX files

pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavformat libavcodec libavutil libswresample libavfilter)
pkg_check_modules(SOXR REQUIRED IMPORTED_TARGET GLOBAL soxr)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET GLOBAL zbar)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET GLOBAL libsecret-1)
pkg_check_modules(PIPEWIRE REQUIRED IMPORTED_TARGET GLOBAL libpipewire-0.3)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET GLOBAL kissfft-float)
pkg_check_modules(SYSTEMD REQUIRED IMPORTED_TARGET GLOBAL libsystemd)  # sd-bus: logind, power profiles
pkg_check_modules(X11KEYS REQUIRED IMPORTED_TARGET GLOBAL xcb x11)  # global shortcuts by key grabs
pkg_check_modules(XCBTEST REQUIRED IMPORTED_TARGET GLOBAL xcb-xtest)  # key presses in tests

# The desktop application and its screens. QtWidgets only for the tray and printing.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 QuickTest Test DBus Svg Network Widgets PrintSupport Multimedia)
