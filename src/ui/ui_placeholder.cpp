namespace tessaly_ui_placeholder {}
