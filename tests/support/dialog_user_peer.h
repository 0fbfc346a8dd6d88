/*
 * Ties a DialogUser to its QDialog through a QPointer, which turns null when the dialog is
 * destroyed.
 */
#pragma once

#include <QDialog>
#include <QPointer>

#include "support/dialog_user.h"

namespace kelm {

struct DialogUser::Peer {
    QPointer<QDialog> dialog;
};

inline DialogUser userOf(QDialog* dialog) {
    return DialogUser(std::make_shared<DialogUser::Peer>(dialog));
}

}  // namespace kelm
