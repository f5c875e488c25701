# Qt's headers are most of what each of the window's files costs to compile: precompiled,
# they are parsed once for the library rather than once a file. Off where clang-tidy reads
# the build's commands, as it cannot read g++'s precompiled headers.
option(QUISTRAL_PCH "Precompile the Qt headers the window's files share" ON)

function(quistral_precompile target)
  if(QUISTRAL_PCH)
    target_precompile_headers(${target} PRIVATE
      <QApplication> <QFont> <QFontMetrics> <QImage> <QLabel> <QLineEdit> <QMainWindow>
      <QPainter> <QString> <QStyle> <QWidget>
      <algorithm> <functional> <memory> <optional> <string> <vector>)
  endif()
endfunction()
