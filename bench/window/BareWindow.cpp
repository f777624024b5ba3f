#include <QApplication>
#include <QLabel>

// The yardstick for starting up: a bare window that shows one line of Chinese.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel label("小朋友，我们一起来学英语吧！");
    label.resize(1024, 768);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return QApplication::exec();
}
