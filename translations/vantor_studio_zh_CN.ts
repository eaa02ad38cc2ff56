<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DemoControl</name>
    <message>
        <source>Next write times out (after 5 s)</source>
        <translation>下一次写入超时（5 秒后）</translation>
    </message>
    <message>
        <source>Leave the RPM map, the brightnesses and the power-up lock unanswered</source>
        <translation>转速灯映射、亮度和重新上电后按钮锁定状态均不应答</translation>
    </message>
    <message>
        <source>Simulated hub</source>
        <translation>模拟方向盘</translation>
    </message>
    <message>
        <source>Unplug it during a firmware update (--old-firmware)
to see the update fail, then plug it in and retry.</source>
        <translation>在固件更新过程中拔出（--old-firmware），
可查看更新失败，然后重新连接并重试。</translation>
    </message>
    <message>
        <source>The simulated hub is plugged in.</source>
        <translation>模拟方向盘已连接。</translation>
    </message>
    <message>
        <source>The simulated hub is unplugged.</source>
        <translation>模拟方向盘已拔出。</translation>
    </message>
    <message>
        <source>Unplug (space)</source>
        <translation>拔出（空格键）</translation>
    </message>
    <message>
        <source>Plug in (space)</source>
        <translation>连接（空格键）</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>Also sent by: %1</source>
        <translation>同样发送此键：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>, %1 blinking</source>
        <translation>，%1 闪烁</translation>
    </message>
    <message>
        <source>Click to choose its key</source>
        <translation>单击选择它的按键</translation>
    </message>
    <message>
        <source>Click to choose its key and light colours</source>
        <translation>单击选择它的按键和灯光颜色</translation>
    </message>
    <message>
        <source>a key for each of 8 positions</source>
        <translation>8 个位置，每个位置一个按键</translation>
    </message>
    <message>
        <source>Click to choose the keys of both switches</source>
        <translation>单击选择两个旋钮的按键</translation>
    </message>
    <message>
        <source>Click to choose its colour</source>
        <translation>单击选择它的颜色</translation>
    </message>
    <message>
        <source>: </source>
        <translation>：</translation>
    </message>
</context>
<context>
    <name>EncoderPanel</name>
    <message>
        <source>Rotary switch function setup</source>
        <translation>旋钮键盘位设置</translation>
    </message>
    <message>
        <source>Left rotary switch</source>
        <translation>左侧旋钮</translation>
    </message>
    <message>
        <source>Right rotary switch</source>
        <translation>右侧旋钮</translation>
    </message>
</context>
<context>
    <name>FirmwareForm</name>
    <message>
        <source>Button hub firmware Update required</source>
        <translation>方向盘固件更新</translation>
    </message>
    <message>
        <source>We need to update your button hub firmware</source>
        <translation>需要更新方向盘固件</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Button hub firmware updated</source>
        <translation>方向盘固件已更新</translation>
    </message>
    <message>
        <source>Close the studio</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
</context>
<context>
    <name>HaltechPanel</name>
    <message>
        <source>Key %1: blue while pressed</source>
        <translation>键位 %1：按下时变蓝</translation>
    </message>
</context>
<context>
    <name>HistoryButtons</name>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Undo: %1 (%2)</source>
        <translation>撤销：%1（%2）</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>Redo: %1 (%2)</source>
        <translation>重做：%1（%2）</translation>
    </message>
</context>
<context>
    <name>HistoryOffer</name>
    <message>
        <source>The hub holds its factory settings. Restore the setup kept on %1?</source>
        <translation>方向盘现在是出厂设置。要恢复 %1 保存的设置吗？</translation>
    </message>
    <message>
        <source>The hub's setup differs in %2 settings from the one kept on %1. Restore the kept setup?</source>
        <translation>方向盘的设置与 %1 保存的设置有 %2 项不同。要恢复保存的设置吗？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Keep what the hub holds</source>
        <translation>保留方向盘的设置</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Connecting your Vantor</source>
        <translation>将您的设备成功连接至PC</translation>
    </message>
    <message>
        <source>button hub to your PC
Loading...</source>
        <translation>将进入设置</translation>
    </message>
    <message>
        <source>Take care: this software changes engine and transmission controls;
leave the setup to a professional.</source>
        <translation>小心：本软件会改变发动机和变速箱的控制功能，请由专业人士操作。</translation>
    </message>
    <message>
        <source>Hub firmware release %1</source>
        <translation>方向盘固件版本 %1</translation>
    </message>
    <message>
        <source>The hub was found but could not be opened (permission denied). Install the udev rule from the README: "Access to the hub as a normal user".</source>
        <translation>已找到设备，但无法打开：请按 README 安装 udev 规则</translation>
    </message>
    <message>
        <source>(This device is for racing use only.)</source>
        <translation>（此设备仅用于赛车）</translation>
    </message>
    <message>
        <source>The hub is in use by %1; the studio connects to it once that program is done.</source>
        <translation>方向盘正被 %1 使用；该程序结束后，工作室即会连接方向盘。</translation>
    </message>
    <message>
        <source>For setup, contact your ECU tuner and leave it to a professional; no liability for damage to the device caused by non-professional use.</source>
        <translation>如需设置请联系您的ECU电脑技师，由专业人士操作，因非专业操作造成的设备损害概不负责</translation>
    </message>
</context>
<context>
    <name>HubNotes</name>
    <message>
        <source>Not read from the hub: %1</source>
        <translation>未从方向盘读取：%1</translation>
    </message>
    <message>
        <source>Not on the hub yet: %1 (%2)</source>
        <translation>尚未送达方向盘：%1（%2）</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待发送</translation>
    </message>
</context>
<context>
    <name>HubReadTexts</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在读取%1…</translation>
    </message>
    <message>
        <source>Reading %1: no answer yet (%2 s)</source>
        <translation>正在读取%1：尚无应答（%2 秒）</translation>
    </message>
</context>
<context>
    <name>KeilPanel</name>
    <message>
        <source>Current button setup</source>
        <translation>当前按钮设置</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>功能选择</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LedPanel</name>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>闪烁</translation>
    </message>
</context>
<context>
    <name>LinkProgress</name>
    <message>
        <source>• the RPM light map editor's edits, not saved yet</source>
        <translation>• 转速灯图编辑器中尚未保存的修改</translation>
    </message>
    <message>
        <source>The firmware update reset the hub.</source>
        <translation>固件更新已将方向盘恢复为默认设置。</translation>
    </message>
    <message>
        <source>Another hub is connected.</source>
        <translation>连接的是另一个方向盘。</translation>
    </message>
    <message>
        <source>Loading stopped after %1 of %2 settings: the hub holds part of the setup.</source>
        <translation>载入在 %2 项设置中的第 %1 项后中断：方向盘只保存了该设置的一部分。</translation>
    </message>
    <message>
        <source>Finish loading</source>
        <translation>完成载入</translation>
    </message>
    <message>
        <source>Go back to the setup before the Load</source>
        <translation>恢复载入前的设置</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>The setup before the Load could not be kept in the history: %1</source>
        <translation>载入前的设置未能保存到历史记录中：%1</translation>
    </message>
    <message>
        <source>%1 These edits never reached the hub and are dropped:
%2</source>
        <translation>%1以下修改未能送达方向盘，现已放弃：
%2</translation>
    </message>
    <message>
        <source>These edits have not reached the hub yet and are lost if the studio closes now:
%1

Send them now?</source>
        <translation>以下修改尚未送达方向盘，关闭后将丢失：
%1

现在发送吗？</translation>
    </message>
    <message>
        <source>Send and close</source>
        <translation>发送并关闭</translation>
    </message>
    <message>
        <source>Close without sending</source>
        <translation>不发送直接关闭</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>These edits could not be sent, so the studio stays open:
%1</source>
        <translation>以下修改未能发送，工作室保持打开：
%1</translation>
    </message>
</context>
<context>
    <name>LockPanel</name>
    <message>
        <source>Steering wheel settings</source>
        <translation>方向盘设置</translation>
    </message>
    <message>
        <source>Latched buttons at power-up</source>
        <translation>重新上电后按钮锁定状态</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard</source>
        <translation>诊断信息已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copies the versions of the studio and the desktop, the hub and the log's last lines, to paste into a report</source>
        <translation>复制工作室和桌面的版本、方向盘和日志的最后几行，以便粘贴到问题报告中</translation>
    </message>
    <message>
        <source>Not read from the hub</source>
        <translation>未从方向盘读取</translation>
    </message>
</context>
<context>
    <name>RpmInterval</name>
    <message>
        <source>Kept below %1, the row above</source>
        <translation>已改为低于上一行的 %1</translation>
    </message>
    <message>
        <source>Kept below %1, the highest allowed</source>
        <translation>已改为低于最高值 %1</translation>
    </message>
    <message>
        <source>Kept above %1, the row below</source>
        <translation>已改为高于下一行的 %1</translation>
    </message>
    <message>
        <source>No number: kept above %1, the row below</source>
        <translation>没有数字：已改为高于下一行的 %1</translation>
    </message>
    <message>
        <source>Digits only: "%1" was not taken</source>
        <translation>只能输入数字：“%1”未被接受</translation>
    </message>
</context>
<context>
    <name>RpmPanel</name>
    <message>
        <source>Sweep</source>
        <translation>扫描预览</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>RPM light setup</source>
        <translation>转速灯map设置</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>转速/RPM</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>灯光/LED</translation>
    </message>
    <message>
        <source>Shift warning light</source>
        <translation>换挡提示</translation>
    </message>
    <message>
        <source>RPM Light</source>
        <translation>MAP表格灯光</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>清空配置</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>恢复到修改前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>完成编辑</translation>
    </message>
</context>
<context>
    <name>SettingPanel</name>
    <message>
        <source>RPM LED brightness</source>
        <translation>LED功能灯亮度</translation>
    </message>
    <message>
        <source>Button LED brightness</source>
        <translation>按钮灯光亮度</translation>
    </message>
    <message>
        <source>Haltech channels</source>
        <translation>当前haltech 通道触发</translation>
    </message>
    <message>
        <source>Haltech keypad mode:</source>
        <translation>键盘模式：</translation>
    </message>
    <message>
        <source>Current RPM:</source>
        <translation>当前转速：</translation>
    </message>
    <message>
        <source>Brightness, as a percentage of full. + and - move it by 5 %; with Shift held, by one step of 255</source>
        <translation>亮度（满亮度的百分比）。+ 和 - 每次 5 %，按住 Shift 每次一级</translation>
    </message>
</context>
<context>
    <name>SetupBackup</name>
    <message>
        <source>The setup history cannot be kept in %1: the hub's setup is not backed up.</source>
        <translation>设置历史无法保存在 %1，方向盘的设置没有备份。</translation>
    </message>
</context>
<context>
    <name>SetupSection</name>
    <message>
        <source>Read from the hub</source>
        <translation>读取自方向盘</translation>
    </message>
    <message>
        <source>Edits in the studio</source>
        <translation>工作室中的编辑</translation>
    </message>
    <message>
        <source>Before a Load</source>
        <translation>载入设置之前</translation>
    </message>
    <message>
        <source>Before a firmware update</source>
        <translation>固件更新之前</translation>
    </message>
    <message>
        <source>Restored from the history</source>
        <translation>从历史恢复</translation>
    </message>
    <message>
        <source>1 setting changed</source>
        <translation>1 项设置不同</translation>
    </message>
    <message>
        <source>%1 settings changed</source>
        <translation>%1 项设置不同</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Load setup</source>
        <translation>载入设置</translation>
    </message>
    <message>
        <source>Setup files</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>Keep the whole setup of the wheel in a file, or put one from a file onto the hub</source>
        <translation>把方向盘的全部设置保存到文件，或从文件载入到方向盘</translation>
    </message>
    <message>
        <source>Setup history</source>
        <translation>设置历史</translation>
    </message>
    <message>
        <source>The hub's setup is kept here after every complete read and edit, the newest first</source>
        <translation>每次完整读取和编辑后，方向盘的设置都会保存在这里，最新的在最上面</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Loads the chosen setup onto the hub; undo takes it back</source>
        <translation>把选中的设置载入方向盘，可以撤销</translation>
    </message>
    <message>
        <source>Not restored: choose an entry of the setup history first.</source>
        <translation>未恢复：请先在设置历史中选择一项。</translation>
    </message>
    <message>
        <source>Not restored, nothing was sent: %1</source>
        <translation>未恢复，未发送任何设置：%1</translation>
    </message>
    <message>
        <source>. %1; the file holds the studio's values for them</source>
        <translation>。%1，保存的是工作室中的值</translation>
    </message>
    <message>
        <source>Not loaded, nothing was sent: %1</source>
        <translation>未载入，未发送任何设置：%1</translation>
    </message>
</context>
<context>
    <name>Sparkle</name>
    <message>
        <source>Shift warning flash: drag the knob to a level 1..10; a click switches it off, or on again</source>
        <translation>换挡警示闪烁：拖到 1..10 级；单击关闭或重新打开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 级</translation>
    </message>
</context>
<context>
    <name>StudioStart</name>
    <message>
        <source>Another VANTOR_STUDIO is updating the hub's firmware. Wait until the update has finished, then start the studio again.</source>
        <translation>另一个 VANTOR_STUDIO 正在更新方向盘固件。请等待更新完成，然后再次启动。</translation>
    </message>
    <message>
        <source>A picture file of the studio is missing or unreadable:
%1

Reinstall the studio.</source>
        <translation>工作室的一个图片文件缺失或无法读取：
%1

请重新安装工作室。</translation>
    </message>
</context>
<context>
    <name>Trackbar</name>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>The hub did not answer for this setting: what shows is not the hub's</source>
        <translation>方向盘未应答此设置：显示的不是方向盘上的值</translation>
    </message>
</context>
<context>
    <name>VantorStudio</name>
    <message>
        <source>Restore the setup from %1?</source>
        <translation>恢复 %1 的设置？</translation>
    </message>
</context>
</TS>
