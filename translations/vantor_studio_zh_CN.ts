<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessWords</name>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>off</source>
        <translation>熄灭</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>full saturation</source>
        <translation>饱和度满</translation>
    </message>
    <message>
        <source>saturation %1 %</source>
        <translation>饱和度 %1%</translation>
    </message>
    <message>
        <source>%1, hue %2 degrees, %3</source>
        <translation>%1，色相 %2 度，%3</translation>
    </message>
    <message>
        <source>%1, brightness %2 %</source>
        <translation>%1，亮度 %2%</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>released</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>green lamp on</source>
        <translation>绿灯亮</translation>
    </message>
    <message>
        <source>orange lamp on</source>
        <translation>橙灯亮</translation>
    </message>
    <message>
        <source>red lamp on</source>
        <translation>红灯亮</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>RPM shift lights</source>
        <translation>转速换挡灯</translation>
    </message>
    <message>
        <source>Haltech keypad mode</source>
        <translation>Haltech 键盘模式</translation>
    </message>
    <message>
        <source>Haltech channels</source>
        <translation>当前 Haltech 通道触发</translation>
    </message>
    <message>
        <source>Owner name</source>
        <translation>车主名称</translation>
    </message>
    <message>
        <source>Power-up lock</source>
        <translation>重新上电后按钮锁定</translation>
    </message>
    <message>
        <source>RPM LED brightness</source>
        <translation>LED功能灯亮度</translation>
    </message>
    <message>
        <source>Button LED brightness</source>
        <translation>按钮灯光亮度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Light on</source>
        <translation>灯光开启</translation>
    </message>
    <message>
        <source>Colour wheel</source>
        <translation>色轮</translation>
    </message>
    <message>
        <source>Palette slot %1</source>
        <translation>调色板色块 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>RPM light map</source>
        <translation>转速灯映射</translation>
    </message>
</context>
<context>
    <name>ColorSlot</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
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
    <name>DifferenceWords</name>
    <message>
        <source>Left rotary position %1</source>
        <translation>左侧旋钮位置 %1</translation>
    </message>
    <message>
        <source>Right rotary position %1</source>
        <translation>右侧旋钮位置 %1</translation>
    </message>
    <message>
        <source>RPM row %1</source>
        <translation>转速灯图第 %1 行</translation>
    </message>
    <message>
        <source>Threshold %1</source>
        <translation>转速阈值 %1</translation>
    </message>
    <message>
        <source>Keypad mode</source>
        <translation>Haltech 键盘模式</translation>
    </message>
    <message>
        <source>RPM LED brightness</source>
        <translation>转速灯亮度</translation>
    </message>
    <message>
        <source>Button LED brightness</source>
        <translation>按键灯亮度</translation>
    </message>
    <message>
        <source>Latched buttons at power-up</source>
        <translation>重新上电后按钮锁定状态</translation>
    </message>
    <message>
        <source>Shift warning flash</source>
        <translation>换挡提示闪烁</translation>
    </message>
    <message>
        <source>Owner name</source>
        <translation>车主名称</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>无按键</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>blink</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>value</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, LED %2</source>
        <translation>%1，第 %2 个灯</translation>
    </message>
    <message>
        <source>%1, LEDs %2-%3</source>
        <translation>%1，第 %2-%3 个灯</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DocumentBar</name>
    <message>
        <source>Edits not saved yet</source>
        <translation>修改尚未保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Writes the document back where it was opened from</source>
        <translation>将文档写回打开它的位置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Closes the document; the hub is shown again</source>
        <translation>关闭文档，重新显示方向盘</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Opens a setup file as a document: edits change it, nothing is sent</source>
        <translation>将设置文件作为文档打开：修改只改变文档，不发送任何内容</translation>
    </message>
    <message>
        <source>Edit the hub</source>
        <translation>编辑方向盘</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>No hub connected: nothing is sent</source>
        <translation>未连接方向盘：不发送任何内容</translation>
    </message>
    <message>
        <source>Editing the document</source>
        <translation>正在编辑文档</translation>
    </message>
    <message>
        <source>Editing the hub</source>
        <translation>正在编辑方向盘</translation>
    </message>
    <message>
        <source>No hub connected</source>
        <translation>未连接方向盘</translation>
    </message>
    <message>
        <source>Library...</source>
        <translation>设置库...</translation>
    </message>
    <message>
        <source>Shows the library, whose entries open as documents without a hub</source>
        <translation>显示设置库，其中的条目无需方向盘即可作为文档打开</translation>
    </message>
    <message>
        <source>A setup opens without a hub</source>
        <translation>无需方向盘即可打开设置</translation>
    </message>
</context>
<context>
    <name>DocumentTarget</name>
    <message>
        <source>An entry of the hub&apos;s history is kept as it was. Save as in the library keeps it.</source>
        <translation>方向盘历史中的条目保持原样。请在设置库中用“另存为”保存。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>The library entry %1 is gone. Save as in the library keeps the document.</source>
        <translation>设置库条目 %1 已不存在。请在设置库中用“另存为”保存此文档。</translation>
    </message>
    <message>
        <source>A setup is being loaded onto the hub. Edit the document once it is done.</source>
        <translation>正在向方向盘载入设置。载入完成后再编辑文档。</translation>
    </message>
    <message>
        <source>The hub is being read. Edit the document once the read is done.</source>
        <translation>正在读取方向盘。读取完成后再编辑文档。</translation>
    </message>
    <message>
        <source>%1 was not saved. %2</source>
        <translation>%1 未保存。%2</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>未打开：%1</translation>
    </message>
    <message>
        <source>%1 - editing the document, not the hub</source>
        <translation>%1 - 正在编辑文档，而非方向盘</translation>
    </message>
    <message>
        <source>%1 - not on a hub</source>
        <translation>%1 - 未连接方向盘</translation>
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
        <source>Round button %1</source>
        <translation>圆形按键 %1</translation>
    </message>
    <message>
        <source>Small button left</source>
        <translation>左侧小按键</translation>
    </message>
    <message>
        <source>Small button right</source>
        <translation>右侧小按键</translation>
    </message>
    <message>
        <source>Side key left</source>
        <translation>左侧侧键</translation>
    </message>
    <message>
        <source>Side key right</source>
        <translation>右侧侧键</translation>
    </message>
    <message>
        <source>Rotary switch left</source>
        <translation>左侧旋钮</translation>
    </message>
    <message>
        <source>Rotary switch right</source>
        <translation>右侧旋钮</translation>
    </message>
    <message>
        <source>Extra LED %1</source>
        <translation>附加灯 %1</translation>
    </message>
    <message>
        <source>Left rotary position %1</source>
        <translation>左侧旋钮位置 %1</translation>
    </message>
    <message>
        <source>Right rotary position %1</source>
        <translation>右侧旋钮位置 %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>键位 %1</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>无按键</translation>
    </message>
    <message>
        <source>button %1</source>
        <translation>圆形按键 %1</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>元素 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, colour</source>
        <translation>%1，颜色</translation>
    </message>
    <message>
        <source>%1, %2 colour</source>
        <translation>%1，%2模式颜色</translation>
    </message>
    <message>
        <source>%1, %2 blinking</source>
        <translation>%1，%2模式闪烁</translation>
    </message>
    <message>
        <source>Haltech keypad mode</source>
        <translation>Haltech 键盘模式</translation>
    </message>
    <message>
        <source>RPM LED brightness</source>
        <translation>LED功能灯亮度</translation>
    </message>
    <message>
        <source>Button LED brightness</source>
        <translation>按钮灯光亮度</translation>
    </message>
    <message>
        <source>power-up lock</source>
        <translation>重新上电后按钮锁定状态</translation>
    </message>
    <message>
        <source>RPM light map</source>
        <translation>转速灯映射</translation>
    </message>
    <message>
        <source>RPM thresholds</source>
        <translation>转速阈值</translation>
    </message>
    <message>
        <source>shift warning</source>
        <translation>换挡提示</translation>
    </message>
    <message>
        <source>setup load</source>
        <translation>载入设置</translation>
    </message>
    <message>
        <source>owner name</source>
        <translation>车主名称</translation>
    </message>
</context>
<context>
    <name>EncoderPanel</name>
    <message>
        <source>Left rotary switch</source>
        <translation>左侧旋钮</translation>
    </message>
    <message>
        <source>Right rotary switch</source>
        <translation>右侧旋钮</translation>
    </message>
    <message>
        <source>Left and right rotary switches</source>
        <translation>左右两侧旋钮</translation>
    </message>
</context>
<context>
    <name>FirmwareForm</name>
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
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Setting up the hub...</source>
        <translation>正在设置方向盘...</translation>
    </message>
    <message>
        <source>The hub was unplugged.
Plug it in again to finish setting it up.</source>
        <translation>方向盘已拔出。
请重新插入，以完成设置。</translation>
    </message>
    <message>
        <source>The updated hub did not answer
for %1 seconds. Replug it, then press Retry.</source>
        <translation>更新后的方向盘
%1 秒内没有应答。
请拔下再插上，然后按“重试”。</translation>
    </message>
    <message>
        <source>The studio works with this hub only once its firmware is updated.
Closing ends the studio; start it again with the hub plugged in to update it.</source>
        <translation>方向盘固件更新后，本程序才能使用它。
关闭将退出程序；插好方向盘后再次启动即可更新。</translation>
    </message>
    <message>
        <source>The hub may not work until its firmware is updated.
Closing ends the studio; start it again with the hub plugged in to finish the update.</source>
        <translation>固件更新完成前，方向盘可能无法工作。
关闭将退出程序；插好方向盘后再次启动即可完成更新。</translation>
    </message>
    <message>
        <source>Button hub firmware update required</source>
        <translation>方向盘固件需要更新</translation>
    </message>
    <message>
        <source>Firmware %1 to %2 takes up to a minute:
keep the hub plugged in until it is done.
Keys and colours return to the defaults;
a backup of your setup is kept to restore.</source>
        <translation>固件由 %1 更新到 %2，最多约需一分钟：
完成前请勿拔下方向盘。
按键和颜色将恢复为默认值；
您的设置会保留备份以便恢复。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1
The hub restarts; keep it plugged in.</source>
        <translation>%1
方向盘正在重启，请勿拔下。</translation>
    </message>
</context>
<context>
    <name>FirmwareFormAccess</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FirmwareWords</name>
    <message>
        <source>Firmware file %1
is missing.</source>
        <translation>固件文件 %1
缺失</translation>
    </message>
    <message>
        <source>Firmware file %1
cannot be read.</source>
        <translation>固件文件 %1
无法读取</translation>
    </message>
    <message>
        <source>Firmware file %1
is too large (%2 bytes, %3 at most).</source>
        <translation>固件文件 %1
过大 (%2 字节, 最多 %3)</translation>
    </message>
    <message>
        <source>Firmware file %1
is empty.</source>
        <translation>固件文件 %1
是空的</translation>
    </message>
    <message>
        <source>Firmware file %1
holds the same bytes as %2.</source>
        <translation>固件文件 %1
与 %2 完全相同</translation>
    </message>
    <message>
        <source>The .sha256 file beside firmware file
%1 holds no sum that can be read.</source>
        <translation>固件文件 %1 旁的
.sha256 文件中没有可读的校验和</translation>
    </message>
    <message>
        <source>Firmware file %1
does not match its .sha256 file.</source>
        <translation>固件文件 %1
与其 .sha256 文件不符</translation>
    </message>
    <message>
        <source>the .sha256 file says:
%1
the file&apos;s bytes give:
%2</source>
        <translation>.sha256 文件中的校验和：
%1
文件实际的校验和：
%2</translation>
    </message>
    <message>
        <source>%1, %2 bytes, SHA-256:
%3</source>
        <translation>%1，%2 字节，SHA-256：
%3</translation>
    </message>
    <message>
        <source>Step 1 of 2: boot loader</source>
        <translation>第 1 步（共 2 步）：引导程序</translation>
    </message>
    <message>
        <source>Step 2 of 2: application</source>
        <translation>第 2 步（共 2 步）：应用程序</translation>
    </message>
    <message>
        <source>Checking what was written</source>
        <translation>正在校验写入的数据</translation>
    </message>
    <message>
        <source>in step 1 of 2 (boot loader)</source>
        <translation>第 1 步（引导程序）</translation>
    </message>
    <message>
        <source>in step 2 of 2 (application)</source>
        <translation>第 2 步（应用程序）</translation>
    </message>
    <message>
        <source>while checking what was written</source>
        <translation>校验写入的数据时</translation>
    </message>
    <message>
        <source>as it finished</source>
        <translation>结束时</translation>
    </message>
    <message>
        <source>the hub was unplugged</source>
        <translation>方向盘被拔出了</translation>
    </message>
    <message>
        <source>the hub stopped answering</source>
        <translation>方向盘停止了应答</translation>
    </message>
    <message>
        <source>the hub held other data</source>
        <translation>方向盘保存的数据与文件不符</translation>
    </message>
    <message>
        <source>Update failed %1:
%2.</source>
        <translation>更新在%1失败：
%2。</translation>
    </message>
    <message>
        <source>Update failed %1
at block %2 of %3: %4.</source>
        <translation>更新在%1第 %2/%3 块失败：
%4。</translation>
    </message>
    <message>
        <source>Plug the hub in again, then press Retry.</source>
        <translation>请重新插入方向盘，然后按“重试”从头开始。</translation>
    </message>
    <message>
        <source>Press Retry; if it fails again, replug the hub.</source>
        <translation>按“重试”；若再次失败，请拔下方向盘再插上。</translation>
    </message>
    <message>
        <source>Press Retry; if it fails again, try another USB port.</source>
        <translation>按“重试”；若再次失败，请换一个 USB 接口。</translation>
    </message>
    <message>
        <source>Press Retry to start over.</source>
        <translation>按“重试”从头开始。</translation>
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
        <source>The hub&apos;s setup differs in %2 settings from the one kept on %1. Restore the kept setup?</source>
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
        <source>The hub was found but could not be opened (permission denied). Install the udev rule from the README: &quot;Access to the hub as a normal user&quot;.</source>
        <translation>已找到设备，但无法打开：请按 README 安装 udev 规则</translation>
    </message>
    <message>
        <source>For setup, contact your ECU tuner and leave it to a professional; no liability for damage to the device caused by non-professional use.</source>
        <translation>如需设置请联系您的ECU电脑技师，由专业人士操作，因非专业操作造成的设备损害概不负责</translation>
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
        <source>button hub to your PC
The hub was unplugged.</source>
        <translation>方向盘已拔出。</translation>
    </message>
    <message>
        <source>button hub to your PC
No hub found.</source>
        <translation>未找到方向盘。</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in at the hub and at the PC.
The studio opens the hub through the udev rule its package installs (/usr/lib/udev/rules.d/60-vantor-hub.rules);
after installing, unplug the hub and plug it in again.
To see the studio with a simulated hub, start vantor_studio_demo (bash scripts/studio.sh demo in the source folder).</source>
        <translation>请检查线缆是否已插好方向盘和电脑两端。
工作室通过安装包装入的 udev 规则（/usr/lib/udev/rules.d/60-vantor-hub.rules）打开方向盘；
安装后请拔下方向盘再重新插上。
如需用模拟方向盘试用工作室，请启动 vantor_studio_demo（在源码目录中运行 bash scripts/studio.sh demo）。</translation>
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
    <message>
        <source>the Haltech switch</source>
        <translation>Haltech 开关</translation>
    </message>
    <message>
        <source>the keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>the blink effects</source>
        <translation>闪烁效果</translation>
    </message>
    <message>
        <source>the LED colours</source>
        <translation>灯光颜色</translation>
    </message>
    <message>
        <source>the keypad mode</source>
        <translation>键盘模式</translation>
    </message>
    <message>
        <source>the RPM thresholds</source>
        <translation>转速阈值</translation>
    </message>
    <message>
        <source>the RPM map</source>
        <translation>转速灯图</translation>
    </message>
    <message>
        <source>the owner name</source>
        <translation>车主名称</translation>
    </message>
    <message>
        <source>the distributor name</source>
        <translation>经销商名称</translation>
    </message>
    <message>
        <source>the brightnesses</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>the power-up lock</source>
        <translation>上电锁定</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>设备识别码</translation>
    </message>
    <message>
        <source>the hub</source>
        <translation>方向盘</translation>
    </message>
    <message>
        <source>the function colours and brightness request</source>
        <translation>功能颜色与亮度请求</translation>
    </message>
    <message>
        <source>the second function colours request</source>
        <translation>第二组功能颜色请求</translation>
    </message>
    <message>
        <source>the function tables request</source>
        <translation>功能表请求</translation>
    </message>
    <message>
        <source>the brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>the car request</source>
        <translation>车型请求</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>车型</translation>
    </message>
    <message>
        <source>the name request</source>
        <translation>名称请求</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>the CAN request</source>
        <translation>CAN 请求</translation>
    </message>
    <message>
        <source>the CAN setting</source>
        <translation>CAN 设置</translation>
    </message>
    <message>
        <source>RPM map request %1 of %2</source>
        <translation>转速灯图请求（第 %1/%2 段）</translation>
    </message>
    <message>
        <source>RPM map chunk %1 of %2</source>
        <translation>转速灯图第 %1/%2 段</translation>
    </message>
    <message>
        <source>the RPM thresholds request</source>
        <translation>转速阈值请求</translation>
    </message>
    <message>
        <source>the owner name request</source>
        <translation>车主名称请求</translation>
    </message>
    <message>
        <source>the distributor request</source>
        <translation>经销商名称请求</translation>
    </message>
    <message>
        <source>the distributor</source>
        <translation>经销商名称</translation>
    </message>
    <message>
        <source>the power-up lock request</source>
        <translation>上电锁定请求</translation>
    </message>
    <message>
        <source>the keys request</source>
        <translation>按键请求</translation>
    </message>
    <message>
        <source>the key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>the LED colours request</source>
        <translation>灯光颜色请求</translation>
    </message>
    <message>
        <source>LED colours reply %1 of %2</source>
        <translation>灯光颜色应答（第 %1/%2 条）</translation>
    </message>
    <message>
        <source>the LED colour</source>
        <translation>灯光颜色</translation>
    </message>
    <message>
        <source>the blink effects request</source>
        <translation>闪烁效果请求</translation>
    </message>
    <message>
        <source>the blink effect</source>
        <translation>闪烁效果</translation>
    </message>
    <message>
        <source>the keypad mode request</source>
        <translation>键盘模式请求</translation>
    </message>
    <message>
        <source>the Haltech switch request</source>
        <translation>Haltech 开关请求</translation>
    </message>
    <message>
        <source>the identification request</source>
        <translation>设备识别码请求</translation>
    </message>
    <message>
        <source>Haltech reset write %1 of %2</source>
        <translation>Haltech 复位写入（第 %1/%2 次）</translation>
    </message>
    <message>
        <source>the rest of the setup</source>
        <translation>其余设置</translation>
    </message>
    <message>
        <source>the set-up after the update</source>
        <translation>更新后的设置</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1：已完成</translation>
    </message>
    <message>
        <source>%1 was not sent: no hub is connected</source>
        <translation>%1未发送：未连接方向盘</translation>
    </message>
    <message>
        <source>%1 could not be sent</source>
        <translation>%1无法发送</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>%1无法发送：%2</translation>
    </message>
    <message>
        <source>the hub went away while %1 was read</source>
        <translation>读取%1时方向盘断开了</translation>
    </message>
    <message>
        <source>the hub went away while %1 was read: %2</source>
        <translation>读取%1时方向盘断开了：%2</translation>
    </message>
    <message>
        <source>no answer to %1</source>
        <translation>%1没有应答</translation>
    </message>
    <message>
        <source>the reply to %1 does not fit</source>
        <translation>%1的应答不符</translation>
    </message>
    <message>
        <source>%1 was not read: the hub was taken for other work</source>
        <translation>%1未读取：方向盘正忙于其他工作</translation>
    </message>
    <message>
        <source>%1 names nothing the hub has</source>
        <translation>%1不对应方向盘上的任何项目</translation>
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
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Select function · No key</source>
        <translation>功能选择 · 无键位</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>No key: this control sends none until a key is clicked.</source>
        <translation>无键位：点击一个键位之前，此控件不发送任何键位。</translation>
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
    <message>
        <source>Light on: click to turn it off</source>
        <translation>灯光开启：点击关闭</translation>
    </message>
    <message>
        <source>Light off: click to turn it on</source>
        <translation>灯光关闭：点击开启</translation>
    </message>
</context>
<context>
    <name>LibrarySection</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save the setup in the library</source>
        <translation>将设置保存到设置库</translation>
    </message>
    <message>
        <source>Car 12 - Spa wet, driver B</source>
        <translation>12 号车 - 斯帕湿地，车手 B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>设置库</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>撤销删除</translation>
    </message>
    <message>
        <source>Opens the chosen setup as a document: edits change it, nothing is sent</source>
        <translation>将所选设置作为文档打开：编辑只改动文档，不发送任何内容</translation>
    </message>
    <message>
        <source>Keeps the setup the studio shows under a name and a note</source>
        <translation>以名称和备注保存工作室当前显示的设置</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Saved in the library as %1</source>
        <translation>已保存到设置库，名为 %1</translation>
    </message>
    <message>
        <source>Not opened: choose an entry first.</source>
        <translation>未打开：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>未打开：%1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Not deleted: choose an entry first.</source>
        <translation>未删除：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Not deleted: %1 cannot be read</source>
        <translation>未删除：无法读取 %1</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>未删除：%1</translation>
    </message>
    <message>
        <source>Deleted %1; Undo delete puts it back</source>
        <translation>已删除 %1；“撤销删除”可将其恢复</translation>
    </message>
    <message>
        <source>Not put back: %1 cannot be written</source>
        <translation>未恢复：无法写入 %1</translation>
    </message>
    <message>
        <source>Put %1 back in the library</source>
        <translation>已将 %1 恢复到设置库</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Sends only the settings in which the chosen setup differs from the hub; undo takes it back</source>
        <translation>只发送所选设置与方向盘不同的项；撤销可将其恢复</translation>
    </message>
    <message>
        <source>Not compared: choose an entry first.</source>
        <translation>未比较：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>未比较：%1</translation>
    </message>
    <message>
        <source>The hub holds this setup already.</source>
        <translation>方向盘已是此设置。</translation>
    </message>
    <message>
        <source>Differences from the hub: %1</source>
        <translation>与方向盘的不同之处：%1</translation>
    </message>
    <message>
        <source>Not applied: choose an entry first.</source>
        <translation>未应用：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Not applied, nothing was sent: %1</source>
        <translation>未应用，未发送任何内容：%1</translation>
    </message>
    <message>
        <source>Setup files (*.json);;All files (*)</source>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import a setup into the library</source>
        <translation>将设置导入设置库</translation>
    </message>
    <message>
        <source>Export the setup to a file</source>
        <translation>将设置导出到文件</translation>
    </message>
    <message>
        <source>Compare a setup file with the hub</source>
        <translation>将设置文件与方向盘比较</translation>
    </message>
    <message>
        <source>The chosen entry with the hub</source>
        <translation>所选条目与方向盘</translation>
    </message>
    <message>
        <source>The chosen entry with another...</source>
        <translation>所选条目与另一条目...</translation>
    </message>
    <message>
        <source>A setup file with the hub...</source>
        <translation>设置文件与方向盘...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Lists what the chosen setup would change on the hub, or on another entry</source>
        <translation>列出所选设置会在方向盘或另一条目上改变的内容</translation>
    </message>
    <message>
        <source>Gives the chosen entry a new name and note</source>
        <translation>为所选条目设置新的名称和备注</translation>
    </message>
    <message>
        <source>Keeps a copy of the chosen entry</source>
        <translation>保存所选条目的副本</translation>
    </message>
    <message>
        <source>Takes a setup file into the library</source>
        <translation>将设置文件导入设置库</translation>
    </message>
    <message>
        <source>Writes the chosen entry to a setup file</source>
        <translation>将所选条目写入设置文件</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>没有不同之处</translation>
    </message>
    <message>
        <source>the hub</source>
        <translation>方向盘</translation>
    </message>
    <message>
        <source>Click the entry to compare %1 with.</source>
        <translation>请点击要与 %1 比较的条目。</translation>
    </message>
    <message>
        <source>The two entries hold the same setup.</source>
        <translation>两个条目的设置相同。</translation>
    </message>
    <message>
        <source>Differences between the entries: %1</source>
        <translation>两个条目的不同之处：%1</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>正在应用 %1...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Not renamed: choose an entry first.</source>
        <translation>未重命名：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Rename the library entry</source>
        <translation>重命名设置库条目</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>未重命名：%1</translation>
    </message>
    <message>
        <source>Renamed %1 to %2</source>
        <translation>已将 %1 重命名为 %2</translation>
    </message>
    <message>
        <source>Not duplicated: choose an entry first.</source>
        <translation>未复制：请先选择一个条目。</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Not duplicated: %1</source>
        <translation>未复制：%1</translation>
    </message>
    <message>
        <source>Kept a copy as %1</source>
        <translation>已保存副本 %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>未导入：%1</translation>
    </message>
    <message>
        <source>Imported %1 into the library</source>
        <translation>已将 %1 导入设置库</translation>
    </message>
    <message>
        <source>Not exported: choose an entry first.</source>
        <translation>未导出：请先选择一个条目。</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>未导出：%1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>已将 %1 导出到 %2</translation>
    </message>
</context>
<context>
    <name>LinkProgress</name>
    <message>
        <source>• the RPM light map editor&apos;s edits, not saved yet</source>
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
        <source>Copies the versions of the studio and the desktop, the hub and the log&apos;s last lines, to paste into a report</source>
        <translation>复制工作室和桌面的版本、方向盘和日志的最后几行，以便粘贴到问题报告中</translation>
    </message>
    <message>
        <source>Not read from the hub</source>
        <translation>未从方向盘读取</translation>
    </message>
    <message>
        <source>Steering wheel settings: what latched buttons do at power-up</source>
        <translation>方向盘设置：重新上电后锁定按钮的状态</translation>
    </message>
    <message>
        <source>Reset: latched buttons start released after power-up</source>
        <translation>重置：重新上电后锁定按钮恢复为松开状态</translation>
    </message>
    <message>
        <source>Keep: latched buttons keep their state after power-up</source>
        <translation>保持：重新上电后锁定按钮保持原来的状态</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>PaletteHandlers</name>
    <message>
        <source>The palette cannot be saved in %1 (%2). Its colours stay until the studio closes.</source>
        <translation>调色板无法保存到 %1（%2）。其中的颜色保留到关闭程序为止。</translation>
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
        <source>Digits only: &quot;%1&quot; was not taken</source>
        <translation>只能输入数字：“%1”未被接受</translation>
    </message>
    <message>
        <source>Over 65535, the hub&apos;s most: kept below %1, the row above</source>
        <translation>超过方向盘的上限 65535：已改为低于上一行的 %1</translation>
    </message>
    <message>
        <source>Over 65535, the hub&apos;s most: kept below %1, the highest allowed</source>
        <translation>超过方向盘的上限 65535：已改为低于最高值 %1</translation>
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
        <translation>转速灯映射设置</translation>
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
        <translation>映射表格灯光</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>恢复到修改前</translation>
    </message>
    <message>
        <source>Clear map</source>
        <translation>清空映射</translation>
    </message>
    <message>
        <source>Send to hub</source>
        <translation>发送到方向盘</translation>
    </message>
</context>
<context>
    <name>RpmPanelAccess</name>
    <message>
        <source>RPM threshold, row %1</source>
        <translation>转速阈值，第 %1 行</translation>
    </message>
    <message>
        <source>Row %1, LED %2</source>
        <translation>第 %1 行，第 %2 个灯</translation>
    </message>
    <message>
        <source>%1, from %2 rpm</source>
        <translation>%1，自 %2 转/分起</translation>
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
        <translation>当前 Haltech 通道触发</translation>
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
    <message>
        <source>Steering wheel settings</source>
        <translation>方向盘设置</translation>
    </message>
    <message>
        <source>The shift lights at the live engine speed, as the studio works them out.
The flashing at the top row is approximate.</source>
        <translation>按实时发动机转速显示的换挡灯，由工作室计算得出。
最高一行的闪烁为近似效果。</translation>
    </message>
    <message>
        <source>Haltech keypad mode, A or B: choose the one the Haltech ECU&apos;s keypad setting expects.
The hub is set to A after a firmware update; a choice is sent to the hub at once.</source>
        <translation>Haltech 键盘模式：A 或 B，须与 Haltech ECU 的键盘设置一致。固件更新后为 A。选择后立即发送到方向盘。</translation>
    </message>
    <message>
        <source>%1&apos;s VANTOR</source>
        <translation>%1的VANTOR</translation>
    </message>
    <message>
        <source>Click to change the owner&apos;s name</source>
        <translation>点击修改车主名称</translation>
    </message>
    <message>
        <source>Not changed: a name cannot hold a line break, a tab or another control character.</source>
        <translation>未修改：名称不能包含换行符、制表符或其他控制字符。</translation>
    </message>
    <message>
        <source>Not changed: the name is not text the hub can keep.</source>
        <translation>未修改：该名称不是方向盘能保存的文字。</translation>
    </message>
    <message>
        <source>Shortened to the %1 bytes of a name the hub keeps.</source>
        <translation>已截短为方向盘可保存的 %1 字节。</translation>
    </message>
</context>
<context>
    <name>SettingPanelAccess</name>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 调高</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 调低</translation>
    </message>
</context>
<context>
    <name>SetupBackup</name>
    <message>
        <source>The setup history cannot be kept in %1: the hub&apos;s setup is not backed up.</source>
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
        <source>The hub&apos;s setup is kept here after every complete read and edit, the newest first</source>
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
        <source>. %1; the file holds the studio&apos;s values for them</source>
        <translation>。%1，保存的是工作室中的值</translation>
    </message>
    <message>
        <source>Not loaded, nothing was sent: %1</source>
        <translation>未载入，未发送任何设置：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 项</translation>
    </message>
    <message>
        <source>Not loaded: no hub is connected. Plug the hub in and load again.</source>
        <translation>未载入：没有连接方向盘。请连接方向盘后重新载入。</translation>
    </message>
    <message>
        <source>Setup files (*.json);;All files (*)</source>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Setup saved to %1</source>
        <translation>设置已保存到 %1</translation>
    </message>
    <message>
        <source>Not saved: %1 cannot be written</source>
        <translation>未保存：无法写入 %1</translation>
    </message>
    <message>
        <source>Loading the setup onto the hub...</source>
        <translation>正在把设置载入方向盘…</translation>
    </message>
    <message>
        <source>the hub holds other values for %1</source>
        <translation>方向盘上%1的值不同</translation>
    </message>
    <message>
        <source>the hub did not answer the read back of %1</source>
        <translation>方向盘未应答%1的回读</translation>
    </message>
    <message>
        <source>Setup loaded: the hub holds all of it.</source>
        <translation>设置已载入：方向盘已保存全部设置。</translation>
    </message>
    <message>
        <source>Setup sent, but %1</source>
        <translation>设置已发送，但%1</translation>
    </message>
    <message>
        <source>; and </source>
        <translation>；并且</translation>
    </message>
    <message>
        <source>Loading stopped: the hub went away after %1 of %2 settings. Plug it in again; the studio then shows what it holds.</source>
        <translation>载入中断：方向盘在 %2 项设置中的第 %1 项后断开。请重新连接，工作室随后会显示方向盘上的设置。</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>另存为 PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Save the setup sheet as PDF</source>
        <translation>将设置单另存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Print / Save as PDF</source>
        <translation>打印 / 另存为 PDF</translation>
    </message>
    <message>
        <source>Setup sheet saved to %1</source>
        <translation>设置单已保存到 %1</translation>
    </message>
    <message>
        <source>Setup sheet sent to the printer.</source>
        <translation>设置单已发送到打印机。</translation>
    </message>
    <message>
        <source>Not printed: the printer did not start.</source>
        <translation>未打印：打印机未能启动。</translation>
    </message>
    <message>
        <source>The hub holds this setup already: nothing was sent.</source>
        <translation>方向盘已是此设置：未发送任何内容。</translation>
    </message>
    <message>
        <source>Sending what differs to the hub...</source>
        <translation>正在将不同之处发送到方向盘……</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Lists, beside the library, what the chosen setup would change on the hub</source>
        <translation>在设置库旁列出所选设置会在方向盘上改变的内容</translation>
    </message>
    <message>
        <source>Not compared: choose an entry of the setup history first.</source>
        <translation>未比较：请先选择设置历史中的一个条目。</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>未比较：%1</translation>
    </message>
    <message>
        <source>History %1</source>
        <translation>历史 %1</translation>
    </message>
    <message>
        <source>stopped after %1 of %2 settings.</source>
        <translation>在 %2 项设置中的第 %1 项后停止。</translation>
    </message>
    <message>
        <source>1 setting sent and read back; the hub holds it.</source>
        <translation>已发送并读回 1 项设置；方向盘已保存。</translation>
    </message>
    <message>
        <source>%1 settings sent and read back; the hub holds them all.</source>
        <translation>已发送并读回 %1 项设置；方向盘已全部保存。</translation>
    </message>
    <message>
        <source>Not applied: a setup is being sent to the hub.</source>
        <translation>未应用：正在向方向盘发送设置。</translation>
    </message>
    <message>
        <source>Nothing was sent: the screens show a setup document. Choose Edit the hub first.</source>
        <translation>未发送任何内容：当前显示的是设置文档。请先选择“编辑方向盘”。</translation>
    </message>
    <message>
        <source>Not saved: %1 cannot be written (%2)</source>
        <translation>未保存：无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>Undoing the Load: sending the setup from before it...</source>
        <translation>正在撤销载入：正在发送载入前的设置…</translation>
    </message>
    <message>
        <source>Redoing the Load: sending the setup again...</source>
        <translation>正在重做载入：正在再次发送设置…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Load undone: the hub holds all of the setup from before it.</source>
        <translation>载入已撤销：方向盘已保存载入前的全部设置。</translation>
    </message>
    <message>
        <source>Load undone, but %1</source>
        <translation>载入已撤销，但%1</translation>
    </message>
    <message>
        <source>Load redone: the hub holds all of the setup again.</source>
        <translation>载入已重做：方向盘再次保存了全部设置。</translation>
    </message>
    <message>
        <source>Load redone, but %1</source>
        <translation>载入已重做，但%1</translation>
    </message>
    <message>
        <source>%1 The file&apos;s RPM thresholds ran upwards: its map rows were put in order with them, the highest at the top, so the shift lights show the same.</source>
        <translation>%1 文件中的转速阈值自上而下递增：转速灯图的各行已随其阈值重新排列，最高的在最上方，换挡灯在各转速下的显示不变。</translation>
    </message>
    <message>
        <source>Not restored: no hub is connected. Plug the hub in and restore again.</source>
        <translation>未恢复：没有连接方向盘。请连接方向盘后重新恢复。</translation>
    </message>
    <message>
        <source>Not applied: no hub is connected. Plug the hub in and apply again.</source>
        <translation>未应用：没有连接方向盘。请连接方向盘后重新应用。</translation>
    </message>
</context>
<context>
    <name>SetupSheet</name>
    <message>
        <source>Setup sheet</source>
        <translation>设置单</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>车主：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>L</source>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控件</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键位</translation>
    </message>
    <message>
        <source>Rotary switch positions</source>
        <translation>旋钮档位</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>档位</translation>
    </message>
    <message>
        <source>Extra LEDs</source>
        <translation>附加灯</translation>
    </message>
    <message>
        <source>RPM light map</source>
        <translation>转速灯映射</translation>
    </message>
    <message>
        <source>Threshold (rpm)</source>
        <translation>阈值（转速）</translation>
    </message>
    <message>
        <source>Shift warning flash: off</source>
        <translation>换挡提示闪烁：关闭</translation>
    </message>
    <message>
        <source>Shift warning flash: level %1 of %2</source>
        <translation>换挡提示闪烁：%1 级（共 %2 级）</translation>
    </message>
    <message>
        <source>%1: no key.  Colours: hue in degrees, saturation and brightness in percent.</source>
        <translation>%1：无按键。颜色：色相（度）、饱和度和亮度（百分比）。</translation>
    </message>
</context>
<context>
    <name>SetupWords</name>
    <message>
        <source>file: cannot be read (%1)</source>
        <translation>文件无法读取（%1）</translation>
    </message>
    <message>
        <source>file: is larger than a setup file can be (1 MiB)</source>
        <translation>文件超过设置文件的上限（1 MiB）</translation>
    </message>
    <message>
        <source>file: is %1 bytes, larger than a setup file can be (1 MiB)</source>
        <translation>文件有 %1 字节，超过设置文件的上限（1 MiB）</translation>
    </message>
    <message>
        <source>file: cannot be read whole</source>
        <translation>文件无法完整读取</translation>
    </message>
    <message>
        <source>file: is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>file: ends too early, at line %1: it was cut short</source>
        <translation>文件在第 %1 行提前结束：内容不完整</translation>
    </message>
    <message>
        <source>file: is damaged at line %1, column %2: it is not a setup file&apos;s text</source>
        <translation>文件在第 %1 行第 %2 列处损坏：不是设置文件的内容</translation>
    </message>
    <message>
        <source>file: holds a number too large to be any setting</source>
        <translation>文件中有一个数字过大，不可能是任何设置</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>file: is not a setup file (no {...} object at its top)</source>
        <translation>文件不是设置文件（顶层没有 {...} 对象）</translation>
    </message>
    <message>
        <source>%1: is missing</source>
        <translation>%1：缺失</translation>
    </message>
    <message>
        <source>%1: must be an object {...}</source>
        <translation>%1：必须是对象 {...}</translation>
    </message>
    <message>
        <source>%1: must be a list [...] of %2 entries</source>
        <translation>%1：必须是含 %2 项的列表 [...]</translation>
    </message>
    <message>
        <source>%1: holds %2 entries instead of %3</source>
        <translation>%1：有 %2 项，应为 %3 项</translation>
    </message>
    <message>
        <source>%1: must be a whole number in %2..%3</source>
        <translation>%1：必须是 %2..%3 范围内的整数</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1：%2 超出 %3..%4 范围</translation>
    </message>
    <message>
        <source>%1: %2 is not a key code: 0..14 send keys 1..15, 15 and 16 none</source>
        <translation>%1：%2 不是按键代码：0..14 发送按键 1..15，15 和 16 表示无按键</translation>
    </message>
    <message>
        <source>%1: %2 is not &quot;%3&quot; or &quot;%4&quot;</source>
        <translation>%1：%2 不是 &quot;%3&quot; 或 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: must be a colour {&quot;hue&quot;: 0..359, &quot;sat&quot;: 0..100, &quot;val&quot;: 0..100}</source>
        <translation>%1：必须是颜色 {&quot;hue&quot;: 0..359, &quot;sat&quot;: 0..100, &quot;val&quot;: 0..100}</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <translation>%1：必须是 true 或 false</translation>
    </message>
    <message>
        <source>%1: must be a list [...] of %2 colours</source>
        <translation>%1：必须是含 %2 个颜色的列表 [...]</translation>
    </message>
    <message>
        <source>%1: %2 is not &quot;%3&quot;</source>
        <translation>%1：%2 不是 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: %2 is not supported; this studio reads version %3</source>
        <translation>%1：不支持 %2；本程序只能读取版本 %3</translation>
    </message>
    <message>
        <source>the setup history folder %1 cannot be made (%2)</source>
        <translation>无法创建设置历史文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>the setup history entry %1 cannot be written</source>
        <translation>无法写入设置历史记录 %1</translation>
    </message>
    <message>
        <source>the setup history entry %1 cannot be written (%2)</source>
        <translation>无法写入设置历史记录 %1（%2）</translation>
    </message>
    <message>
        <source>the old setup backup %1 cannot be renamed (%2)</source>
        <translation>无法重命名旧的设置备份 %1（%2）</translation>
    </message>
    <message>
        <source>the library entry %1 cannot be written</source>
        <translation>无法写入设置库条目 %1</translation>
    </message>
    <message>
        <source>the library entry %1 cannot be removed (%2)</source>
        <translation>无法删除设置库条目 %1（%2）</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist</source>
        <translation>%1 所在的文件夹不存在</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>RPM row %1</source>
        <translation>转速灯图第 %1 行</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4 (%5-%6 % in the studio)</source>
        <translation>%1：%2 超出 %3..%4 范围（本程序中为 %5-%6 %）</translation>
    </message>
</context>
<context>
    <name>ShiftPreview</name>
    <message>
        <source>The shift lights at this engine speed, as the studio works them out.
The flashing at the top row is approximate.</source>
        <translation>此转速下的换挡灯，由工作室计算得出。
最高一行的闪烁为近似效果。</translation>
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
    <name>StudioAccess</name>
    <message>
        <source>unsaved edits</source>
        <translation>有未保存的修改</translation>
    </message>
</context>
<context>
    <name>StudioOptions</name>
    <message>
        <source>Usage: vantor_studio [--language zh|en]
Sets up the Vantor steering-wheel button hub: keys, LED colours, brightness and the RPM map.
Every change goes to the hub at once; Ctrl+Z undoes it.

  --language zh|en  show the Chinese or the English texts
  --help            print this help and exit
  --version         print the version and exit

The manual page (man vantor_studio) tells of setups, backups, undo, the library and the demo.
</source>
        <translation>用法：vantor_studio [--language zh|en]
设置 Vantor 方向盘按键集线器：按键、LED 颜色、亮度和转速灯映射。
每项更改都会立即发送到方向盘；按 Ctrl+Z 撤销。

  --language zh|en  显示中文或英文
  --help            显示本帮助并退出
  --version         显示版本并退出

手册页（man vantor_studio）介绍设置、备份、撤销、设置库和演示版。
</translation>
    </message>
</context>
<context>
    <name>StudioStart</name>
    <message>
        <source>A picture file of the studio is missing or unreadable:
%1

Reinstall the studio.</source>
        <translation>工作室的一个图片文件缺失或无法读取：
%1

请重新安装工作室。</translation>
    </message>
    <message>
        <source>Another Vantor Studio is updating the hub&apos;s firmware. Wait until the update has finished, then start the studio again.</source>
        <translation>另一个 Vantor Studio 正在更新方向盘固件。请等待更新完成，然后再次启动。</translation>
    </message>
</context>
<context>
    <name>Trackbar</name>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>The hub did not answer for this setting: what shows is not the hub&apos;s</source>
        <translation>方向盘未应答此设置：显示的不是方向盘上的值</translation>
    </message>
</context>
<context>
    <name>VantorStudio</name>
    <message>
        <source>Restore the setup from %1?</source>
        <translation>恢复 %1 的设置？</translation>
    </message>
    <message>
        <source>Open a setup file</source>
        <translation>打开设置文件</translation>
    </message>
    <message>
        <source>Setup files (*.json);;All files (*)</source>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 has edits that are not saved. Save them first?</source>
        <translation>%1 有尚未保存的修改。要先保存吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
</context>
</TS>
